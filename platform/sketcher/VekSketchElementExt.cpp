#include "VekSketchElementExt.h"

#include "VekAssert.h"
#include "VekFeature.h"
#include "VekISketch.h"

VEK_DEFINE_CLASS(VekSketchElementExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "Point2D",
                 "VekSketcher")

HRESULT VekSketchElementExt::GetSketch(const VekIID& iid, void** sketch) {
    VEK_ENSURE_POINTER(sketch, E_INVALIDARG);
    *sketch = nullptr;
    VekFeature* self = VekFeature::FromUnknown(GetOwner());
    for (VekFeature* up = self ? self->GetFather() : nullptr; up != nullptr; up = up->GetFather()) {
        VekBaseObject* father = up;
        if (VekISketch_var(father)) return father->QueryInterface(iid, sketch);
    }
    return E_FAIL;
}
