// The host's base of drafting elements that join an owner of their family (VekIDftAggregatedObject): AddToOwner asks
// the owner for the family's owner interface (GetOwnerIID, given by the element's class) and appends the element.
// A deleted element stays listed by its owner, which hides it until its undo brings it back; nothing is written.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDftAggregatedObject.h"

class VekEDftAggrObjectAdapter : public VekImplements<VekExtension, VekIDftAggregatedObject> {
    VEK_DECLARE_CLASS(VekEDftAggrObjectAdapter)
public:
    // The owner's Append answer; a null owner is refused (ON POINTER, E_INVALIDARG), an owner without the family's
    // interface too ("The owner keeps no such element", E_NOINTERFACE).
    HRESULT AddToOwner(VekBaseUnknown_var owner) override;
    HRESULT ChangeComponentState(int fromState, int toState, VekBaseUnknown* context) override;
    // The identifier of the owner interface of the element's family.
    virtual const VekIID& GetOwnerIID() = 0;

protected:
    VekEDftAggrObjectAdapter() = default;
    ~VekEDftAggrObjectAdapter() override = default;
};
