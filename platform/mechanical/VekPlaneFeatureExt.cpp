#include "VekPlaneFeatureExt.h"

#include "VekAssert.h"
#include "VekPlaneAttrToolbox.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekPlaneFeatureExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "Plane",
                 "VekMechanical")

HRESULT VekPlaneFeatureExt::GetPlane(VekMathPlane& plane) {
    return VekPlaneAttrToolbox::ReadPlane(GetOwner(), PlaneAttr, plane);
}

HRESULT VekPlaneFeatureExt::SetPlane(const VekMathPlane& plane) {
    // Set refuses what the plane type refuses (null, parallel or non-finite directions).
    VekMathPlane checked;
    VekMathVector d1, d2;
    plane.GetDirections(d1, d2);
    VEK_ENSURE_SUCCESS(checked.Set(plane.GetOrigin(), d1, d2), "Degenerate plane", E_INVALIDARG);
    return VekSpecAttrByName::SetDoubles(GetOwner(), PlaneAttr, VekPlaneAttrToolbox::PlaneValues(plane));
}
