/*
 * Answers the selections of a sheet's views from one reader, which appends to the caller's list
 * without clearing it; the selection of sections adds nothing and succeeds.
 */
#include "VekSheetViewsAdapter.h"

#include "VekAssert.h"
#include "VekISheet.h"

VEK_DEFINE_CLASS(VekSheetViewsAdapter, VekMetaClass::KindStatelessExtension, VekIDftSheetViews::MetaObject(),
                 "DrwSheet", "VekDrafting")

HRESULT VekSheetViewsAdapter::GetViews(VekListValVekBaseUnknown_var& views) {
    VekISheet_var sheet(GetOwner());
    VEK_ENSURE_HANDLE(sheet, E_UNEXPECTED);
    const VekListValVekBaseUnknown_var raw = sheet->GetViewList();
    // Null entries are skipped, so the result can be shorter than the sheet's list.
    for (const VekBaseUnknown_var& view : raw)
        if (view) views.Append(VekBaseUnknown_var(view->GetImpl()));
    return S_OK;
}

HRESULT VekSheetViewsAdapter::GetViewsSectionsAndSubViews(VekListValVekBaseUnknown_var& views) {
    return GetViews(views);
}

HRESULT VekSheetViewsAdapter::GetSections(VekListValVekBaseUnknown_var&) { return S_OK; }

HRESULT VekSheetViewsAdapter::GetViewsAndSections(VekListValVekBaseUnknown_var& views) { return GetViews(views); }
