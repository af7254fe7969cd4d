#include "VekMechanicalPartExt.h"

#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekMechanicalPartExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 "MechanicalPart", "VekMechanical")

HRESULT VekMechanicalPartExt::ListPlanes(VekListValVekISpecObject_var& planes) {
    return VekSpecAttrByName::GetFeatures(GetOwner(), "PlaneList", planes);
}

HRESULT VekMechanicalPartExt::ListBodies(VekListValVekISpecObject_var& bodies) {
    return VekSpecAttrByName::GetFeatures(GetOwner(), "Bodies", bodies);
}

HRESULT VekMechanicalPartExt::ListSketches(VekListValVekISpecObject_var& sketches) {
    return VekSpecAttrByName::GetFeatures(GetOwner(), "SketchList", sketches);
}
