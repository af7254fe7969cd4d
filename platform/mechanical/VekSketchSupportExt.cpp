#include "VekSketchSupportExt.h"

#include "VekISpecObject.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekSketchSupportExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::SketchSupport, "VekMechanical")

HRESULT VekSketchSupportExt::GetSketch(const VekIID& iid, void** sketch) {
    if (sketch == nullptr) return E_INVALIDARG;
    *sketch = nullptr;
    VekISpecObject_var self(GetOwner());
    VekISpecObject_var father = self ? self->GetFather() : nullptr;
    if (!father) return E_FAIL;
    return father->QueryInterface(iid, sketch);
}

HRESULT VekSketchSupportExt::GetMathPlane(VekMathPlane& plane) {
    VekPlane_var on(VekSpecAttrByName::GetLink(GetOwner(), "Support"));
    return on ? on->GetMathPlane(plane) : E_FAIL;
}
