// The page manager of a drawing: records each call in VekDraftingRecorder (source "PageManager") and answers S_OK;
// a null sheet answers E_INVALIDARG and logs.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekISheetPageManager.h"

class VekSheetPageManagerExt : public VekImplements<VekExtension, VekISheetPageManager> {
    VEK_DECLARE_CLASS(VekSheetPageManagerExt)
public:
    VekSheetPageManagerExt() = default;
    HRESULT SheetAdded(VekBaseUnknown* sheet) override;
    HRESULT SheetMadeCurrent(VekBaseUnknown* sheet) override;
    HRESULT SheetChanged(VekBaseUnknown* sheet, int change) override;

protected:
    ~VekSheetPageManagerExt() override = default;
};
