// The base of a section's owners, one per family: a section keeps no list of its own. It lists the union of its
// sub-views' owners of the family (GetOwnerIID), sub-view by sub-view in the section's order, neither sorted nor
// freed of duplicates, and accepts no element.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekList.h"

class VEK_TESTED_INTERNAL VekESectionMoxFamilyOwnerAdapter : public VekExtension {
    VEK_DECLARE_CLASS(VekESectionMoxFamilyOwnerAdapter)
public:
    // A section owns nothing of its own: a failed check ("A section owns no element of its own") and E_FAIL, nothing
    // changed.
    virtual HRESULT Append(const VekBaseUnknown_var& element);
    virtual HRESULT Remove(const VekBaseUnknown_var& element);
    // The sub-views' lists, concatenated. A section that is no section, whose sub-views cannot be listed or that has
    // none gives an empty list after a failed check; a sub-view without the family's owner is skipped after one.
    virtual VekListValVekBaseUnknown_var GetListAggregatedObject();
    virtual const VekIID& GetOwnerIID() = 0;

protected:
    VekESectionMoxFamilyOwnerAdapter() = default;
    ~VekESectionMoxFamilyOwnerAdapter() override = default;
};
