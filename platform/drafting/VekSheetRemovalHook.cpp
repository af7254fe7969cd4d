/*
 * Forwards a child's removal to the sheet adapter found on the owner and returns its answer, or
 * S_FALSE when there is no adapter.
 */
#include "VekSheetRemovalHook.h"

#include "VekSheetAdapter.h"

VEK_DEFINE_CLASS(VekSheetRemovalHook, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "DrwSheet",
                 "VekDrafting")

HRESULT VekSheetRemovalHook::OnRemoveChild(VekISpecObject* child, int context) {
    VekSheetAdapter* adapter = VekSheetAdapter::FromUnknown(GetOwner());
    if (adapter == nullptr) return S_FALSE;
    return adapter->OnRemoveChild(child, context);
}
