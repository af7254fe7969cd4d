// The ditto owner of a section: the union of its sub-views' (VekESectionMoxFamilyOwnerAdapter).
#pragma once
#include "VekClass.h"
#include "VekEDftFamilyOwnerAdapter.h"
#include "VekESectionMoxFamilyOwnerAdapter.h"
#include "VekExport.h"
#include "VekIDittoOwner.h"

// Adds nothing to the listing itself: the adapter base walks the sub-views, and this class only
// picks the family.
class VEK_TESTED_INTERNAL VekESectionMoxDittoOwner
    : public VekDftFamilyOwnerTie<VekESectionMoxFamilyOwnerAdapter, VekIDittoOwner> {
    VEK_DECLARE_CLASS(VekESectionMoxDittoOwner)
public:
    // Read once per sub-view by GetListAggregatedObject; another ID here would list another
    // family's elements.
    const VekIID& GetOwnerIID() override;

protected:
    VekESectionMoxDittoOwner() = default;
    ~VekESectionMoxDittoOwner() override = default;
    // The constructor is protected, so the creator needs friendship.
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
