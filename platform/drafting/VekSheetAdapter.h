// The host's sheet behaviour over a sheet feature (late type "DrwSheet" and its derived types): keeps the views
// ("ViewList", aggregating), their make-ups ("MakeUpList", aggregating), the current view ("CurrentView"), scale
// ("SheetScale", 1.0 by default, bounded by drafting tolerances 6 and 7), frame, projection method, pick mode, comment
// and the observer list of views listeners; calls its hooks at fixed points. Library extensions derive from it.
// The two fixed views: the view of type 0 is the main view, the view of type 13 the background view.
//   AddView(makeUp, flag)   AcceptViewObject(makeUp); TestNullHandle(the make-up's view); the view must be a view
//                           feature of the sheet's document, on no sheet; OnBeforeViewAdded; DoAddViewCustom (a
//                           failure answer: the adapter lists the view and its make-up); AddViewUpdateDependency
//                           (refused for a section sub-view: logged, and the view is placed all the same);
//                           OnAfterViewListed; flag 0 only: the view becomes current (SetCurrentView's steps);
//                           OnViewAdded. A failure after the view was listed takes it back: view list, make-up
//                           list, fathers and current view are as before, and the failure is the answer.
//   SetCurrentView(view)    AcceptViewObject; DoSetCurrentViewCustom (a failure answer: the adapter writes the view
//                           at the position DoGetViewToSetAsCurrentIndex gives)
//   OnRemoveView(child, 0)  the removal hook, before a child of the sheet leaves its list
//   ValidateViewOrder(list) the host's check: each view of the sheet once, in any order (VekDftReorderToolbox)
//   ReorderViews(list)      ValidateViewOrder (the library's when it overrides it), then the view list in that
//                           order, one recorded write; make-ups keep their order
// Operations the host offers but nothing here calls answer E_NOTIMPL (or a neutral value) and log "Not Implemented".
#pragma once
#include "VekClass.h"
#include "VekDbiObservable.h"
#include "VekFromUnknown.h"
#include "VekISheet.h"
#include "VekISheetViewsObservable.h"
#include "VekSpecObjectExt.h"

inline constexpr VekIID CLSID_VekSheetAdapter = VekIID::Parse("{A8AAA9A5-4AF9-4386-A0F4-8D7A92BFDDAA}");

class VekSheetAdapter : public VekImplements<VekSpecObjectExt, VekISheet, VekISheetViewsObservable> {
    VEK_DECLARE_CLASS(VekSheetAdapter)
    VEK_DECLARE_FROM_UNKNOWN(VekSheetAdapter)
public:
    VekSheetAdapter() = default;

    static constexpr int MainViewType = 0;
    static constexpr int BackgroundViewType = 13;

    // VekISheet
    VekUnicodeString GetComment() override;
    double GetScale() override;
    VekIDrawing_var GetDrawing() override;
    HRESULT SetAsDetail() override;
    bool IsDetail() override;
    VekBaseUnknown_var GetCurrentView() override;
    VekBaseUnknown_var GetCurrentViewMakeUp() override;
    VekBaseUnknown_var GetBackgroundView() override;
    VekBaseUnknown_var GetBackgroundViewMakeUp() override;
    VekBaseUnknown_var GetMainView() override;
    VekBaseUnknown_var GetMainViewMakeUp() override;
    VekListValVekBaseUnknown_var GetViewList() override;
    bool GetSheetFrame() override;
    HRESULT SetSheetFrame(bool shown) override;
    VekListValVekBaseUnknown_var GetListGenDimStorage() override;
    HRESULT SetComment(const VekUnicodeString& comment) override;
    HRESULT SetScale(double scale) override;
    HRESULT SetCurrentView(VekByMakeUp, VekBaseUnknown* makeUp) override;
    HRESULT SetCurrentView(VekBaseUnknown* view) override;
    HRESULT SetPickMode(int mode) override;
    HRESULT AddGenDimStorage(VekBaseUnknown_var storage) override;
    HRESULT RemoveGenDimStorage(VekBaseUnknown* storage) override;
    HRESULT AddView(VekBaseUnknown* makeUp, int flag) override;
    HRESULT AddView(VekBaseUnknown* view, double x, double y) override;
    HRESULT ValidateViewOrder(VekListValVekBaseUnknown_var& views) override;
    HRESULT ReorderViews(const VekListValVekBaseUnknown_var& views) override;
    HRESULT DuplicatePropertiesFrom(VekISheet* sheet) override;
    HRESULT IsUpdated() override;
    HRESULT UpdateStatus() override;
    bool IsCurrent() override;
    HRESULT GetFramePoints(VekListOfDouble& points) override;
    VekBaseUnknown_var GetFormat() override;
    HRESULT SetFormat(VekBaseUnknown_var format) override;
    int GetProjectionMethod() override;
    HRESULT SetProjectionMethod(int method) override;

    // VekISheetViewsObservable
    HRESULT AddViewsListener(VekBaseUnknown* listener) override;
    HRESULT RemoveViewsListener(VekBaseUnknown* listener) override;

    // Hooks, in slot order.
    virtual HRESULT OnRemoveView(VekBaseUnknown* object, int flag);
    virtual HRESULT DoAddViewCustom();
    virtual HRESULT AddViewUpdateDependency(VekBaseUnknown* view);
    virtual HRESULT TestNullHandle(VekBaseUnknown_var object, int& isNull);
    virtual HRESULT AcceptViewObject(VekBaseUnknown* object);
    virtual HRESULT OnBeforeViewAdded();
    virtual HRESULT OnAfterViewListed();
    virtual HRESULT DoSetCurrentViewCustom();
    virtual HRESULT DoGetViewToSetAsCurrentIndex(VekBaseUnknown* view, int& index);
    virtual HRESULT OnViewAdded(VekBaseUnknown_var view, VekBaseUnknown_var makeUp);

    // The pick mode the view activation toolbox reads.
    int GetPickMode();
    // False while the sheet feature itself is being deleted.
    bool IsNotBeingRemoved();
    // The observer list behind AddViewsListener, on which extensions run their notifications.
    VekDbiObservable& GetViewsObservable() { return viewsObservable_; }
    // Called by the modeler's removal hook of the sheet, before the child leaves the sheet's lists.
    HRESULT OnRemoveChild(VekISpecObject* child, int context);

protected:
    ~VekSheetAdapter() override = default;

private:
    VekBaseUnknown_var FindViewOfType(int viewType);
    HRESULT MakeCurrent(VekBaseUnknown* view);

    VekDbiObservable viewsObservable_;
};
