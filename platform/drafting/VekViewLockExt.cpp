#include "VekViewLockExt.h"

#include "VekAssert.h"
#include "VekViewAdapter.h"

VEK_DEFINE_CLASS(VekViewLockExt, 4, VekExtension::MetaObject(), "View", "VekDrafting")

namespace {

// The view's own adapter (the library's view extension when it has one).
VekViewAdapter* Adapter(VekBaseUnknown* owner) {
    VekIView_var view(owner);
    return view ? dynamic_cast<VekViewAdapter*>(view.get()) : nullptr;
}

}  // namespace

HRESULT VekViewLockExt::SetLock(bool locked, const VekUnicodeString& text) {
    if (!text.IsEmpty()) {
        VEK_ASSERT_MSG("Only the view itself can be locked");
        return E_INVALIDARG;
    }
    VekViewAdapter* adapter = Adapter(GetOwner());
    if (adapter == nullptr) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    return adapter->SetLock(locked);
}

HRESULT VekViewLockExt::GetLock(bool& locked, const VekUnicodeString& text) {
    if (!text.IsEmpty()) {
        VEK_ASSERT_MSG("Only the view itself can be locked");
        return E_INVALIDARG;
    }
    VekViewAdapter* adapter = Adapter(GetOwner());
    if (adapter == nullptr) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    return adapter->GetLock(locked);
}
