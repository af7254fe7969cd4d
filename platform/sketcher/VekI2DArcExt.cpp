/*
 * Reads and writes the arc of a "Circle2D" feature as one attribute of five numbers on the owner;
 * nothing is cached, so each getter reads it again and leaves its outputs untouched if that fails.
 */
#include "VekI2DArcExt.h"

#include <cmath>

#include "VekAssert.h"
#include "VekDrwTolerance.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekI2DArcExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "Circle2D",
                 "VekSketcher")

namespace {
// Order of the values: centre x, centre y, radius, start angle, end angle.
constexpr const char* DataAttr = "Circle2DData";
}

HRESULT VekI2DArcExt::Read(double (&data)[5]) { return VekSpecAttrByName::GetDoubles(GetOwner(), DataAttr, data, 5); }

HRESULT VekI2DArcExt::GetCenter(double& x, double& y) {
    double d[5];
    const HRESULT rc = Read(d);
    if (SUCCEEDED(rc)) x = d[0], y = d[1];
    return rc;
}

HRESULT VekI2DArcExt::GetRadius(double& radius) {
    double d[5];
    const HRESULT rc = Read(d);
    if (SUCCEEDED(rc)) radius = d[2];
    return rc;
}

HRESULT VekI2DArcExt::GetLimits(double& startAngle, double& endAngle) {
    double d[5];
    const HRESULT rc = Read(d);
    if (SUCCEEDED(rc)) startAngle = d[3], endAngle = d[4];
    return rc;
}

HRESULT VekI2DArcExt::GetEndPoints(double& x1, double& y1, double& x2, double& y2) {
    double d[5];
    const HRESULT rc = Read(d);
    if (FAILED(rc)) return rc;
    // Centre (1, 2), radius 3 and start angle 0 give (4, 2).
    x1 = d[0] + d[2] * std::cos(d[3]), y1 = d[1] + d[2] * std::sin(d[3]);
    x2 = d[0] + d[2] * std::cos(d[4]), y2 = d[1] + d[2] * std::sin(d[4]);
    return S_OK;
}

HRESULT VekI2DArcExt::SetArc(double x, double y, double radius, double startAngle, double endAngle) {
    // Starting at 0 still refuses a radius of zero if the tolerance call writes nothing.
    double minimum = 0.0;
    (void)GetDrwTolerance(1, minimum);
    // The checks precede the write, so refused data leaves the stored arc unchanged.
    for (double v : {x, y, radius, startAngle, endAngle})
        VEK_ENSURE(std::isfinite(v), "Invalid arc data", E_INVALIDARG);
    VEK_ENSURE(radius > minimum, "Invalid arc data", E_INVALIDARG);
    VekListOfDouble values;
    for (double v : {x, y, radius, startAngle, endAngle}) values.Append(v);
    return VekSpecAttrByName::SetDoubles(GetOwner(), DataAttr, values);
}
