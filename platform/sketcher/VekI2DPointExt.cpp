#include "VekI2DPointExt.h"

#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekI2DPointExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "Point2D",
                 "VekSketcher")

HRESULT VekI2DPointExt::GetCoordinates(double& x, double& y) {
    VekListOfDouble values;
    const HRESULT rc = VekSpecAttrByName::GetDoubles(GetOwner(), "Point2DData", values);
    if (FAILED(rc)) return rc;
    if (rc != S_OK || values.Size() != 2) return E_FAIL;
    x = values[1], y = values[2];
    return S_OK;
}
