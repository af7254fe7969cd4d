// Interface of a section of a sheet: answering it at all is what makes a feature a section.
//   GetSheet(out)               the sheet that lists the section, with a reference
//   GetSubViews(out)            appends the section's sub-views in the order of its own view list
//   Set/GetDisplaySubViews      the section's "DisplaySubViews" flag
#pragma once
#include "VekBaseUnknown.h"
#include "VekISheet.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxSection = VekIID::Parse("{5C2E8A40-7B19-4D63-9E05-1F4A6B3C2D04}");

class VekIMoxSection : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxSection)
public:
    virtual HRESULT GetSheet(VekISheet** sheet) = 0;
    virtual HRESULT GetSubViews(VekListValVekBaseUnknown_var& subViews) = 0;
    virtual HRESULT SetDisplaySubViews(bool display) = 0;
    virtual HRESULT GetDisplaySubViews(bool& display) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxSection);
