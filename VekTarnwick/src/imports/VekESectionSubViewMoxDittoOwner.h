// The owner of a section sub-view's dittos. At its first use it brings in the sub-view's direct children that are
// dittos (VekI2DDitto), each through its own AddToOwner, stopping at the first that cannot join. Its node of the redraw
// graph is the sub-view when the section displays its sub-views, else the section.
#pragma once
#include "VekClass.h"
#include "VekEDftFamilyOwnerAdapter.h"
#include "VekExport.h"
#include "VekIDittoOwner.h"

class VEK_TESTED_INTERNAL VekESectionSubViewMoxDittoOwner
    : public VekDftFamilyOwnerTie<VekEDftFamilyOwnerAdapter, VekIDittoOwner> {
    VEK_DECLARE_CLASS(VekESectionSubViewMoxDittoOwner)
public:
    void AggregateChildren() override;
    const VekIID& GetOwnerIID() override;

protected:
    VekESectionSubViewMoxDittoOwner() = default;
    ~VekESectionSubViewMoxDittoOwner() override = default;
    // E_UNEXPECTED after a failed check when the node cannot be found or the graph refuses it.
    HRESULT ManageRedrawGraph(unsigned char flag) override;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
