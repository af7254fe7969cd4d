/*
 * Makes the layout root behave as a drawing whose sheets arrive by one controlled path.
 * CheckSheetToAdd judges a sheet without changing anything, while OnAddSheet lists it, makes it
 * current if asked, ties the layout's update to it and notifies the page manager through
 * OnSheetAdded and OnSheetMadeCurrent. The page manager is looked up on the owner at each notice
 * and not kept. Refused operations assert and give a failure, zero, false or an empty list. The
 * being-removed flag is the one field of this class.
 */
#include "VekLayoutMoxExt.h"

#include "VekAssert.h"
#include "VekDrwUpdateToolbox.h"
#include "VekFeature.h"
#include "VekIDftFormat.h"
#include "VekISheetPageManager.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"
#include "VekUpdateAnswer.h"

VEK_DEFINE_LAYOUT_CLASS(VekLayoutMoxExt, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::LayoutMox)
VEK_DEFINE_FROM_UNKNOWN(VekLayoutMoxExt, VekImplements, VekIDrawing)

bool VekLayoutMoxExt::GetDimAssociativity() {
    VEK_ASSERT_MSG("GetDimAssociativity is mox_deprecated");
    return false;
}

int VekLayoutMoxExt::GetDimUnicity() {
    VEK_ASSERT_MSG("GetDimUnicity is mox_deprecated");
    return 0;
}

HRESULT VekLayoutMoxExt::SetDimAssociativity(bool) {
    VEK_ASSERT_MSG("SetDimAssociativity is mox_deprecated");
    return E_FAIL;
}

HRESULT VekLayoutMoxExt::SetDimUnicity(int) {
    VEK_ASSERT_MSG("SetDimUnicity is mox_deprecated");
    return E_FAIL;
}

// A refused operation answers a failure: a caller must not take the refusal for a change made.
HRESULT VekLayoutMoxExt::AddSheet(VekISheet*) {
    // Sheets of a layout come only through AppendSheet, so the layout's hooks always see them.
    VEK_ASSERT_MSG("AddSheet is mox_deprecated.");
    return E_FAIL;
}

// The signature has no result code, so the refusal looks to a caller like a drawing without
// formats; the assertion is the only difference.
VekListValVekBaseUnknown_var VekLayoutMoxExt::GetFormatList() {
    VEK_ASSERT_MSG("GetFormatList is mox_deprecated");
    return {};
}

HRESULT VekLayoutMoxExt::AddTechnoFeature(VekBaseUnknown*) {
    VEK_ASSERT_MSG("AddTechnoFeature is mox_deprecated");
    return E_FAIL;
}

HRESULT VekLayoutMoxExt::RemoveTechnoFeature(VekBaseUnknown*) {
    VEK_ASSERT_MSG("RemoveTechnoFeature is mox_deprecated");
    return E_FAIL;
}

// The caller's list is left as it was, not emptied.
HRESULT VekLayoutMoxExt::GetTechnoFeatures(VekListValVekBaseUnknown_var&) {
    VEK_ASSERT_MSG("GetTechnoFeatures is mox_deprecated");
    return E_FAIL;
}

VekListValVekBaseUnknown_var VekLayoutMoxExt::GetAvalaibleFormatList(const VekUnicodeString&) {
    VEK_ASSERT_MSG("GetAvalaibleFormatList is mox_deprecated");
    return {};
}

HRESULT VekLayoutMoxExt::Update(VekISpecObject_var context) {
    VekUpdateAnswer answer;
    // One reading of the list: a sheet that an earlier sheet's update deleted is passed over.
    for (const VekBaseUnknown_var& entry : GetSheetList()) {
        // The deleted test comes before the entry is used as a feature to update. An entry that is
        // no VekFeature passes this test and is still updated if it offers VekISpecObject.
        VekFeature* listed = VekFeature::FromUnknown(entry.get());
        if (listed != nullptr && listed->IsDeleted()) continue;
        VekISpecObject_var sheet(entry);
        if (sheet) answer.Add(sheet->Update(nullptr));
    }
    // The layout comes last because it depends on its sheets, and it is updated even when a sheet
    // failed. The context goes to the layout alone; sheets get null.
    answer.Add(VekSpecObjectExt::Update(context));
    return answer.Get();
}

// Leaves the being-removed flag alone: whoever removes the layout sets it through SetBeingRemoved.
void VekLayoutMoxExt::remove(int context) { VekSpecObjectExt::remove(context); }

HRESULT VekLayoutMoxExt::SetBeingRemoved(int beingRemoved) {
    beingRemoved_ = beingRemoved;
    return S_OK;
}

int VekLayoutMoxExt::IsBeingRemoved() { return beingRemoved_; }

// Listing comes first, since the later steps work on a sheet of this drawing. A failure in a later
// step answers E_FAIL without unlisting the sheet, so a caller must not take E_FAIL to mean that
// the sheet was not added.
HRESULT VekLayoutMoxExt::OnAddSheet(VekISheet* sheet, DfsSheetType, DfsSheetParam param) {
    VEK_ENSURE_HANDLE(sheet, E_UNEXPECTED);
    VEK_ENSURE_SUCCESS(AddSheetInDrawingSheetList(sheet), "Cant manage to add the sheet in the drawing sheet list.",
                       E_FAIL);
    // From here on the sheet stays listed, whatever fails.
    if (param == DfsMakeCurrent)
        VEK_ENSURE_SUCCESS(SetAsCurrentSheetForDrawing(sheet), "Unable to set the Sheet as current.", E_FAIL);
    // Each step runs only if the one before succeeded: a failed dependency means no notice at all,
    // and a failed added notice means no current notice. The page manager thus hears of a sheet as
    // added before it hears of it as current.
    HRESULT rc = VekDrwUpdateToolbox::AddUpdateDependency(GetOwner(), sheet);
    if (SUCCEEDED(rc)) rc = OnSheetAdded(sheet);
    if (SUCCEEDED(rc) && param == DfsMakeCurrent) rc = OnSheetMadeCurrent(sheet);
    VEK_ENSURE_SUCCESS(rc, "Failure during event dispatching.", E_FAIL);
    return S_OK;
}

HRESULT VekLayoutMoxExt::CheckSheetToAdd(VekISheet* sheet, DfsSheetType, DfsSheetParam param) {
    VEK_ENSURE_HANDLE(sheet, E_UNEXPECTED);
    // Keeping the current sheet needs one to keep. An empty list is let through even with
    // DfsKeepCurrent, whereas a list of two sheets with none current is refused with E_FAIL.
    const VekListValVekBaseUnknown_var sheets = GetSheetList();
    VEK_ENSURE(sheets.IsEmpty() || GetCurrentSheet() || param != DfsKeepCurrent,
               "There is no current Sheet in this drawing, so you can t request the previous current Sheet to remain "
               "current",
               E_FAIL);
    // Locate answers 0 for an object not in the list. A duplicate gives S_FALSE, which passes a
    // SUCCEEDED test, so the caller has to compare with S_OK to notice it.
    VEK_ENSURE(sheets.Locate(VekBaseUnknown_var(sheet->GetImpl())) == 0,
               "Trying to add a Sheet that is already in the Sheet list of this drawing.", S_FALSE);
    return S_OK;
}

// Fails unconditionally: reaching this hook is itself treated as the sign of a damaged model.
HRESULT VekLayoutMoxExt::CheckCurrentSheetFormat() {
    VEK_ASSERT_MSG("Corrupted model: current sheet has no format.");
    return E_FAIL;
}

HRESULT VekLayoutMoxExt::DefaultSuccessHook() { return S_OK; }

// S_OK means a format and S_FALSE means something else; both are success codes, so compare with
// S_OK.
HRESULT VekLayoutMoxExt::IsFormatObject(VekBaseUnknown* object) {
    VEK_ENSURE_POINTER(object, E_UNEXPECTED);
    void* format = nullptr;
    if (SUCCEEDED(object->QueryInterface(IID_VekIDftFormat, &format)) && format != nullptr) {
        // A successful QueryInterface added a reference that only this test needed; without the
        // release the object would leak.
        static_cast<VekBaseUnknown*>(format)->Release();
        return S_OK;
    }
    return S_FALSE;
}

HRESULT VekLayoutMoxExt::OnSheetMadeCurrent(VekISheet* sheet) {
    VekISheetPageManager_var pages(GetOwner());
    VEK_ENSURE_HANDLE(sheet, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(pages, E_UNEXPECTED);
    return pages->SheetMadeCurrent(sheet);
}

HRESULT VekLayoutMoxExt::OnSheetAdded(VekISheet* sheet) {
    VekISheetPageManager_var pages(GetOwner());
    VEK_ENSURE_HANDLE(pages, E_UNEXPECTED);
    return pages->SheetAdded(sheet);
}

int VekLayoutMoxExt::CheckSheetHandle(const VekISheet_var& sheet) {
    VEK_ENSURE_HANDLE(sheet, 0);
    return 1;
}

// Unlike the two notices above, a missing page manager answers E_FAIL without raising an
// assertion.
HRESULT VekLayoutMoxExt::NotifySheetPage(VekISheet* sheet, int change) {
    VekISheetPageManager_var pages(GetOwner());
    if (!pages) return E_FAIL;
    return pages->SheetChanged(sheet, change);
}

bool VekLayoutMoxExt::DefaultFalseHook() { return false; }

// The feature's name or default alias, read without the alias interface: that interface answers this very name.
VekUnicodeString VekLayoutMoxExt::GetDrawingName() { return VekDrawingAdapter::GetDrawingName(); }

void VekLayoutMoxExt::SetDrawingName(const VekUnicodeString& name) { VekDrawingAdapter::SetDrawingName(name); }

// Reads the same flag as IsBeingRemoved, so the drawing side and the removal side cannot disagree.
int VekLayoutMoxExt::IsDrawingBeingRemoved() { return beingRemoved_; }
