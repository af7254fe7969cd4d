// The use-edge owner of a section: the union of its sub-views' (VekESectionMoxFamilyOwnerAdapter).
#pragma once
#include "VekClass.h"
#include "VekEDftFamilyOwnerAdapter.h"
#include "VekESectionMoxFamilyOwnerAdapter.h"
#include "VekExport.h"
#include "VekIUseEdgeOwner.h"

// Holds no use-edges: the adapter base gathers them afresh from the sub-views at each listing.
class VEK_TESTED_INTERNAL VekESectionMoxUseEdgeOwner
    : public VekDftFamilyOwnerTie<VekESectionMoxFamilyOwnerAdapter, VekIUseEdgeOwner> {
    VEK_DECLARE_CLASS(VekESectionMoxUseEdgeOwner)
public:
    // The base passes this to VekQueryFamilyOwner for each sub-view, which is how the shared loop
    // comes to collect use-edges.
    const VekIID& GetOwnerIID() override;

protected:
    VekESectionMoxUseEdgeOwner() = default;
    ~VekESectionMoxUseEdgeOwner() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
