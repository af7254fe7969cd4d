// The layout's sheet "SheetMox" as a drafting sheet: refuses the sheet operations a layout has no use for, couples
// each new view into the model events and the drawing-update graph, announces the removal of a section, deletes a
// view set with its last view, chooses the current view by its place in "ViewList", updates its views before
// itself, and takes its layout out of date with it.
#pragma once
#include "LifeCycleObject.h"
#include "VekExport.h"
#include "VekFromUnknown.h"
#include "VekSheetAdapter.h"

inline constexpr VekIID CLSID_VekSheetMoxExt = VekIID::Parse("{B11DA350-BFF6-4CDA-8621-22C685B8629E}");

class VEK_TESTED_INTERNAL VekSheetMoxExt : public VekImplements<VekSheetAdapter, LifeCycleObject> {
    VEK_DECLARE_CLASS(VekSheetMoxExt)
    VEK_DECLARE_FROM_UNKNOWN(VekSheetMoxExt)
public:
    VekSheetMoxExt() = default;

    // VekISheet: the refused operations and the order check; the others are the adapter's.
    HRESULT SetAsDetail() override;
    VekListValVekBaseUnknown_var GetListGenDimStorage() override;
    HRESULT AddGenDimStorage(VekBaseUnknown_var storage) override;
    HRESULT RemoveGenDimStorage(VekBaseUnknown* storage) override;
    // The sub-views of a section must stand together, in the section's order; each misplaced one is logged and
    // the host's check of the order is the answer.
    HRESULT ValidateViewOrder(VekListValVekBaseUnknown_var& views) override;
    HRESULT GetFramePoints(VekListOfDouble& points) override;
    VekBaseUnknown_var GetFormat() override;
    HRESULT SetFormat(VekBaseUnknown_var format) override;

    // VekISpecObject: the views first, then the sheet; 1 when any of them reported a change, the first failure when
    // one failed.
    HRESULT Update(VekISpecObject_var context = nullptr) override;
    // Out of date takes the layout along; up to date touches nothing else.
    void SetUpToDate(bool upToDate) override;

    // LifeCycleObject: the feature's own removal.
    void remove(int context) override;

    // Hooks of the sheet adapter.
    HRESULT OnRemoveView(VekBaseUnknown* object, int flag) override;
    HRESULT DoAddViewCustom() override;
    HRESULT AddViewUpdateDependency(VekBaseUnknown* view) override;
    HRESULT TestNullHandle(VekBaseUnknown_var object, int& isNull) override;
    HRESULT AcceptViewObject(VekBaseUnknown* object) override;
    HRESULT OnBeforeViewAdded() override;
    HRESULT OnAfterViewListed() override;
    HRESULT DoSetCurrentViewCustom() override;
    HRESULT DoGetViewToSetAsCurrentIndex(VekBaseUnknown* view, int& index) override;
    HRESULT OnViewAdded(VekBaseUnknown_var view, VekBaseUnknown_var makeUp) override;

protected:
    ~VekSheetMoxExt() override = default;

private:
    HRESULT OnRemoveSection(VekBaseUnknown* section);
    HRESULT OnRemoveViewOfSet(VekBaseUnknown* view);
};
