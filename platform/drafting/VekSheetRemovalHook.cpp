#include "VekSheetRemovalHook.h"

#include "VekSheetAdapter.h"

VEK_DEFINE_CLASS(VekSheetRemovalHook, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "DrwSheet",
                 "VekDrafting")

HRESULT VekSheetRemovalHook::OnRemoveChild(VekISpecObject* child, int context) {
    VekISheet_var sheet(GetOwner());
    auto* adapter = dynamic_cast<VekSheetAdapter*>(sheet.get());
    if (adapter == nullptr) return S_FALSE;
    return adapter->OnRemoveChild(child, context);
}
