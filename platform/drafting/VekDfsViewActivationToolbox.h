// The host's pick mode of a sheet's views (whether views are picked by their frame).
//   SetPickMode(sheet, mode)   through the sheet's VekISheet; E_INVALIDARG (logged) for null or a non-sheet
//   GetPickMode(sheet, out)    the mode; the same refusals
#pragma once
#include "VekBaseUnknown.h"
#include "VekStatus.h"

class VekDfsViewActivationToolbox {
public:
    static HRESULT SetPickMode(VekBaseUnknown* sheet, int mode);
    static HRESULT GetPickMode(VekBaseUnknown* sheet, int& mode);
};
