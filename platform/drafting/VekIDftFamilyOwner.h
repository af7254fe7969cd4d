// The shape the host's three owner interfaces of drafting element families share (VekIDittoOwner,
// VekIFixTogetherOwner, VekIUseEdgeOwner): add an element, remove one, list them. Not an interface of its own:
// code that knows a family only by its owner interface's identifier reaches the owner through VekQueryFamilyOwner.
//   AppendAggregated(object)   S_OK when added, S_FALSE when already listed; null or deleted: E_INVALIDARG, logged
//   RemoveAggregated(object)   S_OK when removed, S_FALSE when not listed
//   ListAggregated(out)        appends the elements in order and answers 0
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

class VekIDftFamilyOwner : public VekBaseUnknown {
public:
    virtual HRESULT AppendAggregated(VekBaseUnknown* object) = 0;
    virtual HRESULT RemoveAggregated(VekBaseUnknown* object) = 0;
    virtual HRESULT ListAggregated(VekListValVekBaseUnknown_var& objects) = 0;
};

// Asks object for the owner interface iid, one of the three families' (*owner carries a reference, null on failure):
// E_INVALIDARG for another identifier or a null object, else the query's answer.
HRESULT VekQueryFamilyOwner(VekBaseUnknown* object, const VekIID& iid, VekIDftFamilyOwner** owner);
