// Interface of a drafting sheet: its views and their make-ups, current view, scale, frame and projection method.
// Views and make-ups are features; a make-up places one view (its "ViewMakeUpView").
//   AddView(makeUp, flag)   lists the make-up's view; flag 0 makes it the current view, 1 keeps the current view
#pragma once
#include "VekBaseUnknown.h"
#include "VekIDrawing.h"
#include "VekList.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISheet = VekIID::Parse("{3A9C5E70-2D14-4B86-A1F5-6C0E8B2D4F02}");

// Selects the make-up form of SetCurrentView.
struct VekByMakeUp {};

class VekISheet : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISheet)
public:
    virtual VekUnicodeString GetComment() = 0;
    virtual double GetScale() = 0;
    virtual VekIDrawing_var GetDrawing() = 0;
    virtual HRESULT SetAsDetail() = 0;
    virtual bool IsDetail() = 0;
    virtual VekBaseUnknown_var GetCurrentView() = 0;
    virtual VekBaseUnknown_var GetCurrentViewMakeUp() = 0;
    virtual VekBaseUnknown_var GetBackgroundView() = 0;
    virtual VekBaseUnknown_var GetBackgroundViewMakeUp() = 0;
    virtual VekBaseUnknown_var GetMainView() = 0;
    virtual VekBaseUnknown_var GetMainViewMakeUp() = 0;
    virtual VekListValVekBaseUnknown_var GetViewList() = 0;
    virtual bool GetSheetFrame() = 0;
    virtual HRESULT SetSheetFrame(bool shown) = 0;
    virtual VekListValVekBaseUnknown_var GetListGenDimStorage() = 0;
    virtual HRESULT SetComment(const VekUnicodeString& comment) = 0;
    virtual HRESULT SetScale(double scale) = 0;
    virtual HRESULT SetCurrentView(VekByMakeUp, VekBaseUnknown* makeUp) = 0;
    virtual HRESULT SetCurrentView(VekBaseUnknown* view) = 0;
    virtual HRESULT SetPickMode(int mode) = 0;
    virtual HRESULT AddGenDimStorage(VekBaseUnknown_var storage) = 0;
    virtual HRESULT RemoveGenDimStorage(VekBaseUnknown* storage) = 0;
    virtual HRESULT AddView(VekBaseUnknown* makeUp, int flag) = 0;
    virtual HRESULT AddView(VekBaseUnknown* view, double x, double y) = 0;
    virtual HRESULT ValidateViewOrder(VekListValVekBaseUnknown_var& views) = 0;
    virtual HRESULT ReorderViews(const VekListValVekBaseUnknown_var& views) = 0;
    virtual HRESULT DuplicatePropertiesFrom(VekISheet* sheet) = 0;
    virtual HRESULT IsUpdated() = 0;
    virtual HRESULT UpdateStatus() = 0;
    virtual bool IsCurrent() = 0;
    virtual HRESULT GetFramePoints(VekListOfDouble& points) = 0;
    virtual VekBaseUnknown_var GetFormat() = 0;
    virtual HRESULT SetFormat(VekBaseUnknown_var format) = 0;
    virtual int GetProjectionMethod() = 0;
    virtual HRESULT SetProjectionMethod(int method) = 0;
};
VEK_DECLARE_HANDLE(VekISheet);
using VekListValVekISheet_var = VekListVal<VekISheet_var>;
