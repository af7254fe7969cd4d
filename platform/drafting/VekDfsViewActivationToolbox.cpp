/*
 * Sets and reads a sheet's pick mode. Writing goes through the sheet interface, reading through
 * the sheet adapter class.
 */
#include "VekDfsViewActivationToolbox.h"

#include "VekAssert.h"
#include "VekSheetAdapter.h"

namespace {

VekSheetAdapter* SheetOf(VekBaseUnknown* sheet) {
    VekSheetAdapter* adapter = VekSheetAdapter::FromUnknown(sheet);
    // Logs the refusal here, so a caller just tests for null.
    if (adapter == nullptr) VEK_ASSERT_POINTER("");
    return adapter;
}

}  // namespace

HRESULT VekDfsViewActivationToolbox::SetPickMode(VekBaseUnknown* sheet, int mode) {
    VekISheet_var handle(sheet);
    VEK_ENSURE_HANDLE(handle, E_INVALIDARG);
    return handle->SetPickMode(mode);
}

HRESULT VekDfsViewActivationToolbox::GetPickMode(VekBaseUnknown* sheet, int& mode) {
    VekSheetAdapter* adapter = SheetOf(sheet);
    // Returns before mode is written, so a refused sheet leaves it as it was.
    if (adapter == nullptr) return E_INVALIDARG;
    mode = adapter->GetPickMode();
    return S_OK;
}
