// The views of a layout sheet as the drafting commands see them: the sheet's raw list mixes plain views and
// section sub-views; the selections give plain views, sections (once, at the place of their first sub-view) and
// sub-views as asked.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekSheetViewsAdapter.h"

class VEK_TESTED_INTERNAL VekEMoxSheetViews : public VekSheetViewsAdapter {
    VEK_DECLARE_CLASS(VekEMoxSheetViews)
public:
    VekEMoxSheetViews() = default;

    // Each appends to the list given: 0, or 0x8000FFFF after a failed check.
    HRESULT GetViewsSectionsAndSubViews(VekListValVekBaseUnknown_var& views) override;
    HRESULT GetSections(VekListValVekBaseUnknown_var& sections) override;
    HRESULT GetViewsAndSections(VekListValVekBaseUnknown_var& views) override;

    HRESULT CollectSheetViews(VekBaseUnknown* sheet, VekListValVekBaseUnknown_var& out, bool withViews,
                              bool withSubViews, bool withSections);

protected:
    ~VekEMoxSheetViews() override = default;

private:
    HRESULT Select(VekListValVekBaseUnknown_var& out, bool withViews, bool withSubViews, bool withSections);
};
