#include "VekDrwFactoryExt.h"

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekFeature.h"
#include "VekSharedNames.h"
#include "VekSpecModeler.h"

VEK_DEFINE_CLASS(VekDrwFactoryExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 VekTypeName::VekMoxCont, "VekDrafting")

namespace {

HRESULT Make(VekBaseUnknown* container, const char* lateType, const VekIID& iid, void** out) {
    VEK_ENSURE_POINTER(out, E_INVALIDARG);
    *out = nullptr;
    VekBaseUnknown_var held;
    const HRESULT rc = VekSpecModeler::CreateFeature(fct_FindMetaObject(lateType), VekContainer::FromUnknown(container),
                                                     {}, VekOut<VekFeature, VekBaseObject>(held));
    VEK_ENSURE(SUCCEEDED(rc) && held, "Cannot create the drafting object", FAILED(rc) ? rc : E_FAIL);
    return held->QueryInterface(iid, out);
}

}  // namespace

HRESULT VekDrwFactoryExt::CreateDrwDressUp(const VekIID& iid, void** out) {
    return Make(GetOwner(), "DrwDressUp", iid, out);
}

HRESULT VekDrwFactoryExt::CreateViewName(const VekIID& iid, void** out) {
    return Make(GetOwner(), "DrwViewName", iid, out);
}
