// The host's views of a sheet (VekIDftSheetViews) over its raw view list. A drafting sheet holds plain views only:
// every selection is the raw list and it has no sections. Library sheets derive from it and tell sections and
// sub-views apart.
//   GetViews(out)   appends the sheet's VekISheet::GetViewList, as implementation objects; a feature without
//                   VekISheet logs "NULL handler" and answers E_UNEXPECTED
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDftSheetViews.h"

class VekSheetViewsAdapter : public VekImplements<VekExtension, VekIDftSheetViews> {
    VEK_DECLARE_CLASS(VekSheetViewsAdapter)
public:
    HRESULT GetViewsSectionsAndSubViews(VekListValVekBaseUnknown_var& views) override;
    HRESULT GetViews(VekListValVekBaseUnknown_var& views) override;
    HRESULT GetSections(VekListValVekBaseUnknown_var& sections) override;
    HRESULT GetViewsAndSections(VekListValVekBaseUnknown_var& views) override;

protected:
    VekSheetViewsAdapter() = default;
    ~VekSheetViewsAdapter() override = default;
};
