/*
 * Turns the three notifications about a drawing's sheets into recorder entries through one helper,
 * with the sheet as subject and the drawing beside it.
 */
#include "VekSheetPageManagerExt.h"

#include "VekAssert.h"
#include "VekDraftingRecorder.h"

VEK_DEFINE_CLASS(VekSheetPageManagerExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "DrwDrawing",
                 "VekDrafting")

namespace {

// The change comes by pointer so that null can mean "no value": a change of 0 is still recorded,
// as 0.
HRESULT Record(const char* event, VekBaseUnknown* drawing, VekBaseUnknown* sheet, const int* change) {
    VEK_ENSURE_POINTER(sheet, E_INVALIDARG);
    if (change)
        VekDraftingRecorder::Instance().Add("PageManager", event, sheet, drawing, *change);
    else
        VekDraftingRecorder::Instance().Add("PageManager", event, sheet, drawing);
    return S_OK;
}

}  // namespace

HRESULT VekSheetPageManagerExt::SheetAdded(VekBaseUnknown* sheet) {
    return Record("SheetAdded", GetOwner(), sheet, nullptr);
}
HRESULT VekSheetPageManagerExt::SheetMadeCurrent(VekBaseUnknown* sheet) {
    return Record("SheetMadeCurrent", GetOwner(), sheet, nullptr);
}
HRESULT VekSheetPageManagerExt::SheetChanged(VekBaseUnknown* sheet, int change) {
    return Record("SheetChanged", GetOwner(), sheet, &change);
}
