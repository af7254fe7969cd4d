#include "VekEDftAggrObjectAdapter.h"

#include "VekAssert.h"
#include "VekIDftFamilyOwner.h"

VEK_DEFINE_CLASS(VekEDftAggrObjectAdapter, VekMetaClass::KindFreeStanding, VekBaseUnknown::MetaObject(), "VekNull",
                 "VekDrafting")

HRESULT VekEDftAggrObjectAdapter::AddToOwner(VekBaseUnknown_var owner) {
    VEK_ENSURE_POINTER(owner, E_INVALIDARG);
    VekIDftFamilyOwner* family = nullptr;
    VEK_ENSURE(SUCCEEDED(VekQueryFamilyOwner(owner.get(), GetOwnerIID(), &family)) && family != nullptr,
               "The owner keeps no such element", E_NOINTERFACE);
    const HRESULT rc = family->AppendAggregated(GetOwner());
    family->Release();
    return rc;
}

// The owner hides a deleted element by itself, and lists it again once its undo brings it back.
HRESULT VekEDftAggrObjectAdapter::ChangeComponentState(int, int, VekBaseUnknown*) { return S_OK; }
