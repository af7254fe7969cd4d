#include "VekKeySetYELT.h"

#include "VekSpecAttrKey.h"

VekISpecAttrKey* VekKeySetYELT::GetKeySketchSolveManager() {
    static VekISpecAttrKey* key = VekSpecAttrKey::Intern("SketchSolveManager");
    return key;
}

VekISpecAttrKey* VekKeySetYELT::GetKeySketchOutputManager() {
    static VekISpecAttrKey* key = VekSpecAttrKey::Intern("SketchOutputManager");
    return key;
}
