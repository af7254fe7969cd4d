#include "VekMechanicalPartExt.h"

#include "VekMechanicalAttr.h"

VEK_DEFINE_CLASS(VekMechanicalPartExt, 4, VekExtension::MetaObject(), "MechanicalPart", "VekMechanical")

HRESULT VekMechanicalPartExt::ListPlanes(VekListValVekISpecObject_var& planes) {
    return VekMechanicalAttr::GetFeatures(GetOwner(), "PlaneList", planes);
}

HRESULT VekMechanicalPartExt::ListBodies(VekListValVekISpecObject_var& bodies) {
    return VekMechanicalAttr::GetFeatures(GetOwner(), "Bodies", bodies);
}

HRESULT VekMechanicalPartExt::ListSketches(VekListValVekISpecObject_var& sketches) {
    return VekMechanicalAttr::GetFeatures(GetOwner(), "SketchList", sketches);
}
