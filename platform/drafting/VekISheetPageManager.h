// Interface of the host's page manager of a drawing: told when sheets are added, made current or changed.
// The stand-in records every call in VekDraftingRecorder.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISheetPageManager = VekIID::Parse("{3A9C5E70-2D14-4B86-A1F5-6C0E8B2D4F07}");

class VekISheetPageManager : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISheetPageManager)
public:
    virtual HRESULT SheetAdded(VekBaseUnknown* sheet) = 0;
    virtual HRESULT SheetMadeCurrent(VekBaseUnknown* sheet) = 0;
    virtual HRESULT SheetChanged(VekBaseUnknown* sheet, int change) = 0;
};
VEK_DECLARE_HANDLE(VekISheetPageManager);
