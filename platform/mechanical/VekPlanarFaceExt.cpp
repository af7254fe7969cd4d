#include "VekPlanarFaceExt.h"

#include "VekPlaneAttrToolbox.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekPlanarFaceExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "Face",
                 "VekMechanical")

HRESULT VekPlanarFaceExt::GetFacePlane(VekMathPlane& plane) {
    return VekPlaneAttrToolbox::ReadPlane(GetOwner(), PlaneAttr, plane);
}

HRESULT VekPlanarFaceExt::GetPoints(VekListOfMathPoint& points) {
    VekListOfDouble data;
    if (VekSpecAttrByName::GetDoubles(GetOwner(), PointsAttr, data) != S_OK || data.Size() == 0 || data.Size() % 3 != 0)
        return E_FAIL;
    for (int i = 1; i <= data.Size(); i += 3) points.Append(VekMathPoint(data[i], data[i + 1], data[i + 2]));
    return S_OK;
}

HRESULT VekPlanarFaceExt::GetNormal(VekMathVector& normal) {
    VekMathPlane plane;
    if (FAILED(GetFacePlane(plane))) return E_FAIL;
    normal = plane.GetNormal();
    return S_OK;
}

HRESULT VekPlanarFaceExt::GetFeature(VekISpecObject_var& feature) {
    VekISpecObject_var self(GetOwner());
    feature = self ? self->GetFather() : nullptr;
    return feature ? S_OK : E_FAIL;
}

bool VekPlanarFaceExt::IsSameElement(VekIBRepAccess* other) {
    return other != nullptr && other->GetImpl() == GetImpl();
}

HRESULT VekPlanarFaceExt::GetMathPlane(VekMathPlane& plane) {
    VekMathPlane stored;
    if (FAILED(GetFacePlane(stored))) return E_FAIL;
    const VekMathVector n = stored.GetNormal();
    double x = 0.0, y = 0.0, z = 0.0;
    stored.GetOrigin().GetCoord(x, y, z);
    const double offset = n.Dot(VekMathVector(x, y, z));
    plane = VekMathPlane(VekMathPoint(0.0, 0.0, 0.0) + n * offset, n);
    return S_OK;
}
