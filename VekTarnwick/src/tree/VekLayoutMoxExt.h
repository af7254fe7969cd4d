// The layout root "LayoutMox" as a drawing: adds sheets through its own checks and makes the layout depend on each
// sheet, refuses the drawing operations a layout has no use for (formats, dimension settings, technological
// features), updates its sheets before itself, and carries the being-removed flag set by the layout removal.
#pragma once
#include "LifeCycleObject.h"
#include "VekDrawingAdapter.h"
#include "VekExport.h"
#include "VekFromUnknown.h"
#include "VekIZandorRemove.h"

inline constexpr VekIID CLSID_VekLayoutMoxExt = VekIID::Parse("{43E15F40-848C-4FA1-A256-8C2E3F9D24E7}");

class VEK_TESTED_INTERNAL VekLayoutMoxExt : public VekImplements<VekDrawingAdapter, VekIZandorRemove, LifeCycleObject> {
    VEK_DECLARE_CLASS(VekLayoutMoxExt)
    VEK_DECLARE_FROM_UNKNOWN(VekLayoutMoxExt)
public:
    VekLayoutMoxExt() = default;

    // VekIDrawing: the refused operations; the others are the adapter's.
    bool GetDimAssociativity() override;
    int GetDimUnicity() override;
    HRESULT SetDimAssociativity(bool associative) override;
    HRESULT SetDimUnicity(int unicity) override;
    HRESULT AddSheet(VekISheet* sheet) override;
    VekListValVekBaseUnknown_var GetFormatList() override;
    HRESULT AddTechnoFeature(VekBaseUnknown* feature) override;
    HRESULT RemoveTechnoFeature(VekBaseUnknown* feature) override;
    HRESULT GetTechnoFeatures(VekListValVekBaseUnknown_var& features) override;
    VekListValVekBaseUnknown_var GetAvalaibleFormatList(const VekUnicodeString& name) override;

    // VekISpecObject: sheets first, then the layout itself; 1 when any of them reported a change, the first failure
    // when one failed (every sheet is still updated).
    HRESULT Update(VekISpecObject_var context = nullptr) override;

    // LifeCycleObject: the feature's own removal.
    void remove(int context) override;

    // VekIZandorRemove
    HRESULT SetBeingRemoved(int beingRemoved) override;
    int IsBeingRemoved() override;

    // Hooks of the drawing adapter.
    HRESULT OnAddSheet(VekISheet* sheet, DfsSheetType type, DfsSheetParam param) override;
    HRESULT CheckSheetToAdd(VekISheet* sheet, DfsSheetType type, DfsSheetParam param) override;
    HRESULT CheckCurrentSheetFormat() override;
    HRESULT DefaultSuccessHook() override;
    HRESULT IsFormatObject(VekBaseUnknown* object) override;
    HRESULT OnSheetMadeCurrent(VekISheet* sheet) override;
    HRESULT OnSheetAdded(VekISheet* sheet) override;
    int CheckSheetHandle(const VekISheet_var& sheet) override;
    HRESULT NotifySheetPage(VekISheet* sheet, int change) override;
    bool DefaultFalseHook() override;
    VekUnicodeString GetDrawingName() override;
    void SetDrawingName(const VekUnicodeString& name) override;
    int IsDrawingBeingRemoved() override;

protected:
    ~VekLayoutMoxExt() override = default;

private:
    int beingRemoved_ = 0;
};
