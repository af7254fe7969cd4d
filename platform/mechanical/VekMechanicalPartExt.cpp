#include "VekMechanicalPartExt.h"

#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekMechanicalPartExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::MechanicalPart, "VekMechanical")

HRESULT VekMechanicalPartExt::ListPlanes(VekListValVekISpecObject_var& planes) {
    return VekSpecAttrByName::GetFeatures(GetOwner(), "PlaneList", planes);
}

HRESULT VekMechanicalPartExt::ListBodies(VekListValVekISpecObject_var& bodies) {
    return VekSpecAttrByName::GetFeatures(GetOwner(), "Bodies", bodies);
}

HRESULT VekMechanicalPartExt::ListSketches(VekListValVekISpecObject_var& sketches) {
    return VekSpecAttrByName::GetFeatures(GetOwner(), "SketchList", sketches);
}
