// The owner of a section sub-view's use-edges. At its first use it brings in the sub-view's direct children that are
// use-edges (VekI2DImportedGeometrySet), each appended by the owner itself; one that cannot be is skipped. Its node of
// the redraw graph is the sub-view when the section displays its sub-views, else the section.
#pragma once
#include "VekClass.h"
#include "VekEDftFamilyOwnerAdapter.h"
#include "VekExport.h"
#include "VekIUseEdgeOwner.h"

class VEK_TESTED_INTERNAL VekESectionSubViewMoxUseEdgeOwner
    : public VekDftFamilyOwnerTie<VekEDftFamilyOwnerAdapter, VekIUseEdgeOwner> {
    VEK_DECLARE_CLASS(VekESectionSubViewMoxUseEdgeOwner)
public:
    void AggregateChildren() override;
    const VekIID& GetOwnerIID() override;

protected:
    VekESectionSubViewMoxUseEdgeOwner() = default;
    ~VekESectionSubViewMoxUseEdgeOwner() override = default;
    // E_UNEXPECTED after a failed check when the node cannot be found or the graph refuses it.
    HRESULT ManageRedrawGraph(unsigned char flag) override;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
