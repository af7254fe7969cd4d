// The fix-together owner of a section: the union of its sub-views' (VekESectionMoxFamilyOwnerAdapter).
#pragma once
#include "VekClass.h"
#include "VekEDftFamilyOwnerAdapter.h"
#include "VekESectionMoxFamilyOwnerAdapter.h"
#include "VekExport.h"
#include "VekIFixTogetherOwner.h"

// The adapter base does the listing and refuses Append and Remove; this class only settles which
// family is meant.
class VEK_TESTED_INTERNAL VekESectionMoxFixTogetherOwner
    : public VekDftFamilyOwnerTie<VekESectionMoxFamilyOwnerAdapter, VekIFixTogetherOwner> {
    VEK_DECLARE_CLASS(VekESectionMoxFixTogetherOwner)
public:
    // Must stay the ID that the sub-views' fix-together owners return, since the base queries each
    // sub-view with it.
    const VekIID& GetOwnerIID() override;

protected:
    VekESectionMoxFixTogetherOwner() = default;
    ~VekESectionMoxFixTogetherOwner() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
