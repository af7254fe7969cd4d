/*
 * Keeps a list of pairs, each a weakly held family owner and the interface it was attached under,
 * and turns it into the elements a view redraws. An entry is identified by the owner's
 * implementation object together with the interface id, so one owner may be attached under several
 * interfaces. Attaching a known pair or detaching an unknown one changes nothing and gives
 * S_FALSE.
 */
#include "VekDftVirtualNodeManagerExt.h"

#include "VekAssert.h"
#include "VekIDftFamilyOwner.h"

VEK_DEFINE_CLASS(VekDftVirtualNodeManagerExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "View",
                 "VekDrafting")

int VekDftVirtualNodeManagerExt::Find(VekBaseUnknown* owner, const VekIID& iid) const {
    for (std::size_t i = 0; i < attached_.size(); ++i)
        if (attached_[i].iid == iid && attached_[i].owner.Peek() == owner) return static_cast<int>(i);
    return -1;
}

HRESULT VekDftVirtualNodeManagerExt::AttachOwner(VekBaseUnknown* owner, const VekIID& iid) {
    VEK_ENSURE_POINTER(owner, E_INVALIDARG);
    VekBaseUnknown* impl = owner->GetImpl();
    if (Find(impl, iid) >= 0) return S_FALSE;
    // Entries whose owner is gone are dropped only when a new pair is added, so attached_ may hold
    // dead ones at other times and the listing loops must test Peek.
    std::erase_if(attached_, [](const Attached& a) { return !a.owner.IsAlive(); });
    attached_.push_back({VekBaseUnknown_WR(impl), iid});
    return S_OK;
}

HRESULT VekDftVirtualNodeManagerExt::DetachOwner(VekBaseUnknown* owner, const VekIID& iid) {
    VEK_ENSURE_POINTER(owner, E_INVALIDARG);
    const int at = Find(owner->GetImpl(), iid);
    if (at < 0) return S_FALSE;
    attached_.erase(attached_.begin() + at);
    return S_OK;
}

HRESULT VekDftVirtualNodeManagerExt::ListOwners(VekListValVekBaseUnknown_var& owners) {
    for (const Attached& a : attached_)
        if (VekBaseUnknown* held = a.owner.Peek(); held != nullptr && !held->IsNull())
            owners.Append(VekBaseUnknown_var(held));
    return S_OK;
}

HRESULT VekDftVirtualNodeManagerExt::ListVirtualChildren(VekListValVekBaseUnknown_var& children) {
    for (const Attached& a : attached_) {
        VekBaseUnknown* held = a.owner.Peek();
        if (held == nullptr || held->IsNull()) continue;
        VekIDftFamilyOwner* family = nullptr;
        // An owner that gives no family for its interface is passed over; the others are still
        // listed.
        if (FAILED(VekQueryFamilyOwner(held, a.iid, &family)) || family == nullptr) continue;
        (void)family->ListAggregated(children);
        family->Release();
    }
    return S_OK;
}
