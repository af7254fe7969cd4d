// The use-edge owner of views: the view's list of use-edge features, each once, in the order they were appended.
// It keeps the list for the life of the view's extensions; the use-edge subsystem fills it.
#pragma once
#include <vector>

#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIUseEdgeOwner.h"
#include "VekWeakRef.h"

class VEK_TESTED_INTERNAL VekEUseEdgeOwner : public VekImplements<VekExtension, VekIUseEdgeOwner> {
    VEK_DECLARE_CLASS(VekEUseEdgeOwner)
public:
    // S_OK when appended, S_FALSE when already listed; a null or deleted object is refused (E_INVALIDARG, logged).
    HRESULT AppendAggregated(VekBaseUnknown* object) override;
    // S_OK when removed, S_FALSE when not listed; null is refused (E_INVALIDARG, logged).
    HRESULT RemoveAggregated(VekBaseUnknown* object) override;
    // Appends the listed use-edges that still exist, in order.
    HRESULT ListAggregated(VekListValVekBaseUnknown_var& objects) override;

protected:
    ~VekEUseEdgeOwner() override = default;

private:
    int Find(VekBaseUnknown* impl) const;

    // Held weakly: the view aggregates its use-edges, and a deleted one comes back with its undo.
    std::vector<VekBaseUnknown_WR> useEdges_;
};
