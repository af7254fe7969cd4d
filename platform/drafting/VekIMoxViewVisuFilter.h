// Interface of the visualization filter applied to a view, a section or a section sub-view ("VisuFilter").
//   GetFilter(iid, out)   S_OK and the filter queried for iid (with a reference), or S_OK and null for no filter
//   SetFilter(filter)     S_OK, or a failure when the filter cannot be used on that object
#pragma once
#include "VekBaseUnknown.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxViewVisuFilter = VekIID::Parse("{3BF0A9F7-91AF-4E0D-A1C5-8F771E6F98DE}");

class VekIMoxViewVisuFilter : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxViewVisuFilter)
public:
    virtual HRESULT GetFilter(const VekIID& iid, void** filter) = 0;
    virtual HRESULT SetFilter(VekBaseUnknown* filter) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxViewVisuFilter);
