// The sketcher's attribute keys, one getter per attribute, each interned once per process (owned by the process).
#pragma once
#include "VekISpecAttrKey.h"

class VekKeySetYELT {
public:
    static VekISpecAttrKey* GetKeySketchSolveManager();
    static VekISpecAttrKey* GetKeySketchOutputManager();
};
