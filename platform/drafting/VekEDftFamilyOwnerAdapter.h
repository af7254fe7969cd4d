// The host's base of the owners of a drafting element family (dittos, fix-togethers, use-edges): it keeps the
// owner's list, each element once, in the order appended, holding them weakly (a deleted element is hidden until
// its undo brings it back; a destroyed one is forgotten). At the owner's first use (its first Append, Remove or
// list) it brings in the family's existing elements once (AggregateChildren) and then attaches the owner to its
// node of the redraw graph (ManageRedrawGraph(1)). Append and the membership test cost the same whatever the
// number of elements.
// An owner class implements its family's owner interface with VekDftFamilyOwnerTie, which forwards the interface's
// three methods to Append, Remove and GetListAggregatedObject.
#pragma once
#include <unordered_map>

#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDftFamilyOwner.h"
#include "VekWeakRef.h"

class VekEDftFamilyOwnerAdapter : public VekExtension {
    VEK_DECLARE_CLASS(VekEDftFamilyOwnerAdapter)
public:
    // S_OK when appended at GetInsertionIndex, S_FALSE when already listed; null (ON POINTER) or deleted ("A deleted
    // object owns no place") is refused with E_INVALIDARG.
    virtual HRESULT Append(const VekBaseUnknown_var& element);
    // S_OK when removed, S_FALSE when not listed; null is refused with E_INVALIDARG.
    virtual HRESULT Remove(const VekBaseUnknown_var& element);
    // The listed elements that exist, in order.
    virtual VekListValVekBaseUnknown_var GetListAggregatedObject();

protected:
    // flag 1: attach the owner to its redraw node, 0: detach it. The base's node is the owner's own feature.
    virtual HRESULT ManageRedrawGraph(unsigned char flag);

public:
    // Brings the family's existing elements into the owner.
    virtual void AggregateChildren() = 0;

protected:
    // Where Append puts element: 1 to Size() + 1; the base appends at the end.
    virtual int GetInsertionIndex(const VekListVal<VekBaseUnknown_WR>& list, const VekBaseUnknown_var& element);

public:
    // The identifier of the owner's own interface.
    virtual const VekIID& GetOwnerIID() = 0;

protected:
    VekEDftFamilyOwnerAdapter() = default;
    ~VekEDftFamilyOwnerAdapter() override = default;
    // Attaches (flag 1) or detaches (0) the owner to node's VekIDftVirtualNodeManager under GetOwnerIID(); a node
    // that is null or no node manager answers E_INVALIDARG.
    HRESULT ManageRedrawGraphHelper(VekBaseUnknown_var node, unsigned char flag);

private:
    void EnsureAggregated();

    VekListVal<VekBaseUnknown_WR> list_;
    // Membership by implementation object; an entry whose element died is stale and replaced.
    std::unordered_map<VekBaseUnknown*, VekBaseUnknown_WR> members_;
    bool aggregated_ = false;
};

// The owner interface Itf implemented on an owner class Impl (a VekEDftFamilyOwnerAdapter or another class with
// the same three methods): each interface method forwards to the implementation's method of the same name.
template <class Impl, class Itf>
class VekDftFamilyOwnerTie : public VekImplements<Impl, Itf> {
public:
    HRESULT AppendAggregated(VekBaseUnknown* object) override { return this->Append(VekBaseUnknown_var(object)); }
    HRESULT RemoveAggregated(VekBaseUnknown* object) override { return this->Remove(VekBaseUnknown_var(object)); }
    HRESULT ListAggregated(VekListValVekBaseUnknown_var& objects) override {
        objects.Append(this->GetListAggregatedObject());
        return S_OK;
    }

protected:
    ~VekDftFamilyOwnerTie() override = default;
};
