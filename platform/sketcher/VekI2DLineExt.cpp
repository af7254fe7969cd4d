#include "VekI2DLineExt.h"

#include <cmath>

#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekI2DLineExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "Line2D",
                 "VekSketcher")

namespace {
constexpr const char* DataAttr = "Line2DData";
}

HRESULT VekI2DLineExt::Read(double (&data)[4]) { return VekSpecAttrByName::GetDoubles(GetOwner(), DataAttr, data, 4); }

HRESULT VekI2DLineExt::GetOrigin(double& x, double& y) {
    double d[4];
    const HRESULT rc = Read(d);
    if (SUCCEEDED(rc)) x = d[0], y = d[1];
    return rc;
}

HRESULT VekI2DLineExt::GetDirection(double& dx, double& dy) {
    double d[4];
    const HRESULT rc = Read(d);
    if (FAILED(rc)) return rc;
    // A line is made with distinct ends, so its length is never zero.
    const double length = std::hypot(d[2] - d[0], d[3] - d[1]);
    if (!(length > 0.0)) return E_FAIL;
    dx = (d[2] - d[0]) / length, dy = (d[3] - d[1]) / length;
    return S_OK;
}

HRESULT VekI2DLineExt::GetEndPoints(double& x1, double& y1, double& x2, double& y2) {
    double d[4];
    const HRESULT rc = Read(d);
    if (SUCCEEDED(rc)) x1 = d[0], y1 = d[1], x2 = d[2], y2 = d[3];
    return rc;
}
