// Interface of a listener of a sheet's views (registered through VekISheetViewsObservable::AddViewsListener).
//   OnViewAdded / OnViewRemoved / OnViewsReordered   not sent by this platform
//   OnSheetViewsEvent(sender, object, kind)           an event of the sheet about one of its objects; kind 0: a
//                                                     section of the sheet is about to be removed
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISheetViewsObserver = VekIID::Parse("{5C2E8A40-7B19-4D63-9E05-1F4A6B3C2D01}");

class VekISheetViewsObserver : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISheetViewsObserver)
public:
    virtual HRESULT OnViewAdded(VekBaseUnknown* sheet, VekBaseUnknown* view) = 0;
    virtual HRESULT OnViewRemoved(VekBaseUnknown* sheet, VekBaseUnknown* view) = 0;
    virtual HRESULT OnViewsReordered(VekBaseUnknown* sheet) = 0;
    virtual HRESULT OnSheetViewsEvent(VekBaseUnknown* sender, VekBaseUnknown* object, int kind) = 0;
};
VEK_DECLARE_HANDLE(VekISheetViewsObserver);
