#include "VekI2DPointExt.h"

#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekI2DPointExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "Point2D",
                 "VekSketcher")

HRESULT VekI2DPointExt::GetCoordinates(double& x, double& y) {
    double values[2];
    const HRESULT rc = VekSpecAttrByName::GetDoubles(GetOwner(), "Point2DData", values, 2);
    if (SUCCEEDED(rc)) x = values[0], y = values[1];
    return rc;
}
