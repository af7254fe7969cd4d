// Interface of the views of a sheet as the drafting commands see them: plain views, sections and section
// sub-views in three selections, besides the raw list. Each method appends to the list given (it is not emptied).
//   GetViewsSectionsAndSubViews(out)   plain views, sections and section sub-views
//   GetViews(out)                      the sheet's raw view list (plain views and sub-views)
//   GetSections(out)                   sections only
//   GetViewsAndSections(out)           plain views and sections, no sub-views
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftSheetViews = VekIID::Parse("{7CAA8976-F8CC-4429-8194-10CB1C5F0E39}");

class VekIDftSheetViews : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftSheetViews)
public:
    virtual HRESULT GetViewsSectionsAndSubViews(VekListValVekBaseUnknown_var& views) = 0;
    virtual HRESULT GetViews(VekListValVekBaseUnknown_var& views) = 0;
    virtual HRESULT GetSections(VekListValVekBaseUnknown_var& sections) = 0;
    virtual HRESULT GetViewsAndSections(VekListValVekBaseUnknown_var& views) = 0;
};
VEK_DECLARE_HANDLE(VekIDftSheetViews);
