// Interface through which listeners follow the views of a sheet; the sheet keeps them in an observer list.
//   AddViewsListener(l)      S_OK (also when already listed); E_INVALIDARG for null
//   RemoveViewsListener(l)   S_OK, S_FALSE when not listed; E_INVALIDARG for null
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISheetViewsObservable = VekIID::Parse("{3A9C5E70-2D14-4B86-A1F5-6C0E8B2D4F03}");

class VekISheetViewsObservable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISheetViewsObservable)
public:
    virtual HRESULT AddViewsListener(VekBaseUnknown* listener) = 0;
    virtual HRESULT RemoveViewsListener(VekBaseUnknown* listener) = 0;
};
VEK_DECLARE_HANDLE(VekISheetViewsObservable);
