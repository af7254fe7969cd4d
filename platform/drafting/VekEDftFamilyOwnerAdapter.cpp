/*
 * Keeps a family owner's elements in two structures that must change together: list_ holds the
 * order, members_ answers membership by implementation address. Append, Remove and
 * GetListAggregatedObject first run EnsureAggregated, so the family's existing elements are in
 * place before the request is handled. VekQueryFamilyOwner is the way in from the element's side,
 * turning an interface identifier into the shared owner shape.
 */
#include "VekEDftFamilyOwnerAdapter.h"

#include "VekAssert.h"
#include "VekIDftVirtualNodeManager.h"
#include "VekIDittoOwner.h"
#include "VekIFixTogetherOwner.h"
#include "VekIUseEdgeOwner.h"

VEK_DEFINE_CLASS(VekEDftFamilyOwnerAdapter, VekMetaClass::KindFreeStanding, VekBaseUnknown::MetaObject(), "VekNull",
                 "VekDrafting")

HRESULT VekQueryFamilyOwner(VekBaseUnknown* object, const VekIID& iid, VekIDftFamilyOwner** owner) {
    if (owner == nullptr) return E_INVALIDARG;
    *owner = nullptr;
    if (object == nullptr) return E_INVALIDARG;
    // The casts below rely on this test: the final else stands for VekIUseEdgeOwner only because
    // other identifiers stop here. A new family needs a term here and a cast there.
    const bool family = iid == IID_VekIDittoOwner || iid == IID_VekIFixTogetherOwner || iid == IID_VekIUseEdgeOwner;
    if (!family) return E_INVALIDARG;
    void* raw = nullptr;
    const HRESULT rc = object->QueryInterface(iid, &raw);
    if (FAILED(rc) || raw == nullptr) return FAILED(rc) ? rc : E_NOINTERFACE;
    // The pointer is of the interface asked for; each converts to the shape they share.
    if (iid == IID_VekIDittoOwner)
        *owner = static_cast<VekIDittoOwner*>(raw);
    else if (iid == IID_VekIFixTogetherOwner)
        *owner = static_cast<VekIFixTogetherOwner*>(raw);
    else
        *owner = static_cast<VekIUseEdgeOwner*>(raw);
    // The reference taken by QueryInterface passes to the caller, who must Release it.
    return rc;
}

void VekEDftFamilyOwnerAdapter::EnsureAggregated() {
    if (aggregated_) return;
    // Set first: the children join through this owner's own Append.
    aggregated_ = true;
    AggregateChildren();
    (void)ManageRedrawGraph(1);
}

HRESULT VekEDftFamilyOwnerAdapter::Append(const VekBaseUnknown_var& element) {
    VEK_ENSURE_POINTER(element, E_INVALIDARG);
    // The implementation object is the key, so an element reached through different interfaces is
    // still listed once.
    VekBaseUnknown* impl = element->GetImpl();
    VEK_ENSURE(!impl->IsNull(), "A deleted object owns no place", E_INVALIDARG);
    EnsureAggregated();
    auto it = members_.find(impl);
    if (it != members_.end()) {
        if (it->second.Peek() == impl) return S_FALSE;
        // An element that died left its address behind.
        members_.erase(it);
    }
    const int size = list_.Size();
    int at = GetInsertionIndex(list_, element);
    // Positions count from 1. With three elements 1 to 4 are valid, and an override answering 0 or
    // 5 gets 4, the end.
    if (at < 1 || at > size + 1) at = size + 1;
    const VekBaseUnknown_WR ref(impl);
    if (at == size + 1)
        list_.Append(ref);
    else
        list_.InsertAt(at, ref);
    members_.emplace(impl, ref);
    return S_OK;
}

HRESULT VekEDftFamilyOwnerAdapter::Remove(const VekBaseUnknown_var& element) {
    VEK_ENSURE_POINTER(element, E_INVALIDARG);
    EnsureAggregated();
    VekBaseUnknown* impl = element->GetImpl();
    auto it = members_.find(impl);
    if (it == members_.end() || it->second.Peek() != impl) return S_FALSE;
    members_.erase(it);
    // Only this scan depends on the list's length; an element that was never listed has already
    // left through the map lookup.
    for (int i = 1; i <= list_.Size(); ++i)
        if (list_[i].Peek() == impl) {
            list_.RemovePosition(i);
            break;
        }
    return S_OK;
}

VekListValVekBaseUnknown_var VekEDftFamilyOwnerAdapter::GetListAggregatedObject() {
    EnsureAggregated();
    VekListValVekBaseUnknown_var out;
    VekListVal<VekBaseUnknown_WR> alive;
    for (const VekBaseUnknown_WR& ref : list_) {
        VekBaseUnknown* held = ref.Peek();
        if (held == nullptr) continue;
        alive.Append(ref);
        // A deleted element is gone until its undo brings it back.
        if (!held->IsNull()) out.Append(VekBaseUnknown_var(held));
    }
    // Deleted elements stay in alive and only destroyed ones drop out. With five references, one
    // deleted and one destroyed, out gets three, alive four, and list_ shrinks from five to four.
    if (alive.Size() != list_.Size()) {
        list_ = alive;
        std::erase_if(members_, [](const auto& entry) { return !entry.second.IsAlive(); });
    }
    return out;
}

HRESULT VekEDftFamilyOwnerAdapter::ManageRedrawGraph(unsigned char flag) {
    return ManageRedrawGraphHelper(VekBaseUnknown_var(GetOwner()), flag);
}

int VekEDftFamilyOwnerAdapter::GetInsertionIndex(const VekListVal<VekBaseUnknown_WR>& list, const VekBaseUnknown_var&) {
    return list.Size() + 1;
}

HRESULT VekEDftFamilyOwnerAdapter::ManageRedrawGraphHelper(VekBaseUnknown_var node, unsigned char flag) {
    VekIDftVirtualNodeManager_var manager(node);
    if (!manager) return E_INVALIDARG;
    return flag != 0 ? manager->AttachOwner(GetOwner(), GetOwnerIID())
                     : manager->DetachOwner(GetOwner(), GetOwnerIID());
}
