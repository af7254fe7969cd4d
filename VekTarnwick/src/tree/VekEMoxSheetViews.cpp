/*
 * Sorts a sheet's raw view list into plain views, sections and section sub-views, and appends the
 * kinds asked for. The public getters differ just in the three flags they pass through Select to
 * CollectSheetViews, which does the work.
 */
#include "VekEMoxSheetViews.h"

#include "VekAssert.h"
#include "VekIMoxViewInSection.h"
#include "VekIView.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSheetViews, VekMetaClass::KindStatelessExtension, VekSheetViewsAdapter::MetaObject(),
                        VekTypeName::SheetMox)

HRESULT VekEMoxSheetViews::Select(VekListValVekBaseUnknown_var& out, bool withViews, bool withSubViews,
                                  bool withSections) {
    // Whatever code the collection fails with, the caller gets E_UNEXPECTED.
    VEK_ENSURE_TRUE(SUCCEEDED(CollectSheetViews(GetOwner(), out, withViews, withSubViews, withSections)), "",
                    E_UNEXPECTED);
    return S_OK;
}

HRESULT VekEMoxSheetViews::GetViewsSectionsAndSubViews(VekListValVekBaseUnknown_var& views) {
    return Select(views, true, true, true);
}

HRESULT VekEMoxSheetViews::GetSections(VekListValVekBaseUnknown_var& sections) {
    return Select(sections, false, false, true);
}

HRESULT VekEMoxSheetViews::GetViewsAndSections(VekListValVekBaseUnknown_var& views) {
    return Select(views, true, false, true);
}

HRESULT VekEMoxSheetViews::CollectSheetViews(VekBaseUnknown* sheet, VekListValVekBaseUnknown_var& out, bool withViews,
                                             bool withSubViews, bool withSections) {
    VEK_ENSURE_HANDLE(sheet, E_UNEXPECTED);
    VekListValVekBaseUnknown_var raw;
    VEK_ENSURE_TRUE(SUCCEEDED(VekSheetViewsAdapter::GetViews(raw)), "", E_UNEXPECTED);
    // Gathered apart from out, so that removing duplicates cannot touch what the caller's list
    // already held.
    VekListValVekBaseUnknown_var collected;
    for (const VekBaseUnknown_var& entry : raw) {
        if (!VekIView_var(entry)) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        // Answering VekIMoxViewInSection is what tells a sub-view from a plain view.
        VekIMoxViewInSection_var subView(entry);
        if (!subView) {
            if (withViews) collected.Append(VekBaseUnknown_var(entry->GetImpl()));
            continue;
        }
        // With sections asked for, a sub-view whose section cannot be had is left out as well,
        // because continue also skips the append below.
        if (withSections) {
            VekISpecObject* section = nullptr;
            if (FAILED(subView->GetSection(&section))) {
                VEK_ASSERT_BOOL("");
                continue;
            }
            if (section == nullptr) {
                VEK_ASSERT_POINTER("");
                continue;
            }
            // Adopt takes over the reference GetSection returned, so it is released when held goes
            // out of scope.
            const VekISpecObject_var held = VekISpecObject_var::Adopt(section);
            collected.Append(VekBaseUnknown_var(held->GetImpl()));
        }
        // For a raw list V, a, b with a and b in section S, all flags set collect V, S, a, S, b,
        // which becomes V, S, a, b; GetViewsAndSections gives V, S and GetSections gives S.
        if (withSubViews) collected.Append(VekBaseUnknown_var(entry->GetImpl()));
    }
    // A section is met once per sub-view and stays at the place of its first.
    collected.RemoveDuplicates();
    out.Append(collected);
    return S_OK;
}
