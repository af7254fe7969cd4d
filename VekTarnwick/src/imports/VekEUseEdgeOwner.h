// The use-edge owner of views (the host's "View", the layout's views and the host's details): the view's list of
// use-edges, each once, in the order they joined. At its first use it brings in the imported geometry sets that are
// the view's direct children, each through its own AddToOwner, stopping at the first that cannot join.
#pragma once
#include "VekClass.h"
#include "VekEDftFamilyOwnerAdapter.h"
#include "VekExport.h"
#include "VekIUseEdgeOwner.h"

class VEK_TESTED_INTERNAL VekEUseEdgeOwner : public VekDftFamilyOwnerTie<VekEDftFamilyOwnerAdapter, VekIUseEdgeOwner> {
    VEK_DECLARE_CLASS(VekEUseEdgeOwner)
public:
    void AggregateChildren() override;
    const VekIID& GetOwnerIID() override;

protected:
    VekEUseEdgeOwner() = default;
    ~VekEUseEdgeOwner() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
