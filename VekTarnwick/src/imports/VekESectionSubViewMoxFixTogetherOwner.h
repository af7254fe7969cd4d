// The owner of a section sub-view's fix-togethers. At its first use it brings in the sub-view's direct children that
// are fix-togethers (VekI2DFixTogether), each appended by the owner itself, stopping at the first that cannot be. Its
// node of the redraw graph is the sub-view when the section displays its sub-views, else the section.
#pragma once
#include "VekClass.h"
#include "VekEDftFamilyOwnerAdapter.h"
#include "VekExport.h"
#include "VekIFixTogetherOwner.h"

class VEK_TESTED_INTERNAL VekESectionSubViewMoxFixTogetherOwner
    : public VekDftFamilyOwnerTie<VekEDftFamilyOwnerAdapter, VekIFixTogetherOwner> {
    VEK_DECLARE_CLASS(VekESectionSubViewMoxFixTogetherOwner)
public:
    void AggregateChildren() override;
    const VekIID& GetOwnerIID() override;

protected:
    VekESectionSubViewMoxFixTogetherOwner() = default;
    ~VekESectionSubViewMoxFixTogetherOwner() override = default;
    // E_UNEXPECTED after a failed check when the node cannot be found or the graph refuses it.
    HRESULT ManageRedrawGraph(unsigned char flag) override;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
