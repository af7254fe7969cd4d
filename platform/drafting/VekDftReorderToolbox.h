// The host's check of a proposed order of a sheet's views.
//   ValidateViewOrder(sheet, views)   S_OK when the list holds every view of the sheet exactly once (in any order);
//                                     E_INVALIDARG (logged) otherwise, or for a null sheet
#pragma once
#include "VekISheet.h"
#include "VekList.h"
#include "VekStatus.h"

class VekDftReorderToolbox {
public:
    static HRESULT ValidateViewOrder(VekISheet* sheet, const VekListValVekBaseUnknown_var& views);
};
