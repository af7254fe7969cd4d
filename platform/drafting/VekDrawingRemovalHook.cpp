#include "VekDrawingRemovalHook.h"

#include "VekDrawingAdapter.h"
#include "VekSpecCatalog.h"

VEK_DEFINE_CLASS(VekDrawingRemovalHook, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "DrwDrawing",
                 "VekDrafting")

HRESULT VekDrawingRemovalHook::OnRemoveChild(VekISpecObject* child, int context) {
    VekDrawingAdapter* adapter = VekDrawingAdapter::FromUnknown(GetOwner());
    if (adapter == nullptr) return S_FALSE;
    return adapter->OnRemoveSheet(child, context);
}
