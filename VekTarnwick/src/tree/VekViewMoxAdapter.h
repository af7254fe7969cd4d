// Base of every layout view feature: the host's drafting view over a sketch, with the drafting-view operations a
// layout has no use for refused (documents, parts, callouts, setting the view type), the layout's part of a view
// update, the update error of a locked view, the view type used for naming, and the sheet marked out of date when
// one of its views goes out of date.
#pragma once
#include "VekExport.h"
#include "VekFromUnknown.h"
#include "VekViewAdapter.h"

inline constexpr VekIID CLSID_VekViewMoxAdapter = VekIID::Parse("{FCDC99CD-2CA0-4CEF-9794-C844CD18B0C0}");

class VEK_TESTED_INTERNAL VekViewMoxAdapter : public VekViewAdapter {
    VEK_DECLARE_CLASS(VekViewMoxAdapter)
    VEK_DECLARE_FROM_UNKNOWN(VekViewMoxAdapter)
public:
    // Environment switch that silences the refusal of GetPart.
    static constexpr const char* AllowGetPartVariable = "ALLOW_VIEWMOX_GETPART";

    VekViewMoxAdapter() = default;

    // VekISpecObject
    // Also runs when only the view's drawing-update node knows the view is out of date: an element the view
    // aggregates (an imported arc) is no input of the view, so its change leaves the view's own flag alone.
    HRESULT Update(VekISpecObject_var context = nullptr) override;
    HRESULT Build() override;
    // A view going out of date takes its sheet with it; a view coming up to date leaves the sheet alone.
    void SetUpToDate(bool upToDate) override;

    // VekIView: refused operations log and answer the neutral value.
    void SetViewType(int viewType) override;
    VekListValVekISpecObject_var GetSpecList() override;
    int IsSketchView() override;
    VekILinkableObject_var GetDoc() override;
    VekIGenerSpec_var GetGenerSpec() override;
    VekIContainer_var GetPart() override;
    void SetPart(VekIContainer_var part) override;
    void SetDoc(VekILinkableObject_var doc) override;
    void AddDrwCallout(VekBaseUnknown_var callout) override;
    void RemoveDrwCallout(VekBaseUnknown_var callout) override;

    // Hooks of the host view adapter.
    HRESULT DoBeforeViewUpdate(VekISpecObject_var context) override;
    HRESULT DoAfterViewUpdate(VekISpecObject_var context) override;
    HRESULT DoBeforeNaming() override;
    // 0 when the sketch, its use-edge events and its filter were brought up to date, else 1 or the sketch's answer.
    HRESULT UpdateViewContent(VekISpecObject_var context) override;
    // Records the locked-view error on the view and throws it; answers 1 only when the view cannot carry it.
    HRESULT RaiseLockedViewUpdateError() override;
    HRESULT DoAfterLockChange(bool locked) override;
    // The view type, with 2 and 3 swapped when the view's naming strategy is 1.
    HRESULT GetViewTypeForNaming(int& viewType) override;

protected:
    ~VekViewMoxAdapter() override = default;

private:
    bool managingErrors_ = false;
};
