#include "VekPlaneFeatureExt.h"

#include "VekAssert.h"
#include "VekMechanicalAttr.h"

VEK_DEFINE_CLASS(VekPlaneFeatureExt, 4, VekExtension::MetaObject(), "Plane", "VekMechanical")

HRESULT VekPlaneFeatureExt::GetPlane(VekMathPlane& plane) {
    return VekMechanicalAttr::ReadPlane(GetOwner(), PlaneAttr, plane);
}

HRESULT VekPlaneFeatureExt::SetPlane(const VekMathPlane& plane) {
    // Set refuses what the plane type refuses (null, parallel or non-finite directions).
    VekMathPlane checked;
    VekMathVector d1, d2;
    plane.GetDirections(d1, d2);
    if (FAILED(checked.Set(plane.GetOrigin(), d1, d2))) {
        VEK_ASSERT_MSG("Degenerate plane");
        return E_INVALIDARG;
    }
    return VekMechanicalAttr::SetDoubles(GetOwner(), PlaneAttr, VekMechanicalAttr::PlaneValues(plane));
}
