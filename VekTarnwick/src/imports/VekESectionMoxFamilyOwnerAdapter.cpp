/*
 * Answers a section's owner calls from its sub-views alone. Listing views the owner as a section,
 * fetches its sub-views and lets each one's family owner add to one shared result. The family
 * comes from GetOwnerIID, which the derived class supplies.
 */
#include "VekESectionMoxFamilyOwnerAdapter.h"

#include "VekAssert.h"
#include "VekIDftFamilyOwner.h"
#include "VekIMoxSection.h"
#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekESectionMoxFamilyOwnerAdapter, VekMetaClass::KindFreeStanding, VekBaseUnknown::MetaObject(),
                        "VekNull")

HRESULT VekESectionMoxFamilyOwnerAdapter::Append(const VekBaseUnknown_var&) {
    VEK_ASSERT_MSG("A section owns no element of its own");
    return E_FAIL;
}

HRESULT VekESectionMoxFamilyOwnerAdapter::Remove(const VekBaseUnknown_var&) {
    VEK_ASSERT_MSG("A section owns no element of its own");
    return E_FAIL;
}

VekListValVekBaseUnknown_var VekESectionMoxFamilyOwnerAdapter::GetListAggregatedObject() {
    VekListValVekBaseUnknown_var result;
    VekIMoxSection_var section(GetOwner());
    VEK_ENSURE_HANDLE(section, result);
    VekListValVekBaseUnknown_var subViews;
    VEK_ENSURE_TRUE(SUCCEEDED(section->GetSubViews(subViews)), "", result);
    VEK_ENSURE_TRUE(!subViews.IsEmpty(), "", result);
    // Sub-views holding 2, 0 and 3 elements give a list of 5, and a skipped one does not end the
    // loop.
    for (const VekBaseUnknown_var& subView : subViews) {
        const VekIID& iid = GetOwnerIID();
        if (!subView) {
            VEK_ASSERT_POINTER("");
            continue;
        }
        VekIDftFamilyOwner* owner = nullptr;
        if (FAILED(VekQueryFamilyOwner(subView.get(), iid, &owner))) {
            VEK_ASSERT_BOOL("");
            continue;
        }
        if (owner == nullptr) {
            VEK_ASSERT_POINTER("");
            continue;
        }
        (void)owner->ListAggregated(result);
        // The query hands over a reference with the raw pointer; it is given back here, once the
        // owner has added its elements.
        owner->Release();
    }
    return result;
}
