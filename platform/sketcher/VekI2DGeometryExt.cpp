#include "VekI2DGeometryExt.h"

#include "VekAssert.h"
#include "VekISpecObject.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekI2DGeometryExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "Point2D",
                 "VekSketcher")

namespace {
constexpr const char* TypeAttr = "EltType";
}

HRESULT VekI2DGeometryExt::GetSketch(VekISketch_var& sketch) {
    sketch = nullptr;
    VekISpecObject_var self(GetOwner());
    for (VekISpecObject_var up = self ? self->GetFather() : nullptr; up; up = up->GetFather()) {
        sketch = up;
        if (sketch) return S_OK;
    }
    return E_FAIL;
}

HRESULT VekI2DGeometryExt::SetElementType(int type) {
    VEK_ENSURE_INT(type == EltType_GEOM || type == EltType_CONSTRUCTION, type, "Unknown 2D element type", E_INVALIDARG);
    return VekSpecAttrByName::SetInt(GetOwner(), TypeAttr, type);
}

HRESULT VekI2DGeometryExt::GetElementType(int& type) {
    int stored = EltType_GEOM;
    const HRESULT rc = VekSpecAttrByName::GetInt(GetOwner(), TypeAttr, stored);
    if (FAILED(rc)) return rc;
    type = stored;
    return S_OK;
}
