/*
 * Forwards a view's lock calls to its adapter and keeps no lock state here. Both methods first
 * refuse a non-empty text, then resolve the adapter from the owner and answer what it answers.
 */
#include "VekViewLockExt.h"

#include "VekAssert.h"
#include "VekViewAdapter.h"

VEK_DEFINE_CLASS(VekViewLockExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "View",
                 "VekDrafting")

namespace {

// The view's own adapter (the library's view extension when it has one).
VekViewAdapter* Adapter(VekBaseUnknown* owner) { return VekViewAdapter::FromUnknown(owner); }

}  // namespace

HRESULT VekViewLockExt::SetLock(bool locked, const VekUnicodeString& text) {
    VEK_ENSURE(text.IsEmpty(), "Only the view itself can be locked", E_INVALIDARG);
    VekViewAdapter* adapter = Adapter(GetOwner());
    VEK_ENSURE_HANDLE(adapter, E_UNEXPECTED);
    return adapter->SetLock(locked);
}

HRESULT VekViewLockExt::GetLock(bool& locked, const VekUnicodeString& text) {
    VEK_ENSURE(text.IsEmpty(), "Only the view itself can be locked", E_INVALIDARG);
    VekViewAdapter* adapter = Adapter(GetOwner());
    // An owner that yields no adapter gives E_UNEXPECTED, and locked is then left unwritten.
    VEK_ENSURE_HANDLE(adapter, E_UNEXPECTED);
    return adapter->GetLock(locked);
}
