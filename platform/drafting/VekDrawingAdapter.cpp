/*
 * Keeps a drawing's sheets as an ordered list, with one of them as the current sheet, both stored
 * in named attributes of the owner feature. The public methods check the handle and the
 * membership, then pass control to hooks: AppendSheet runs CheckSheetToAdd and OnAddSheet, while
 * removal runs OnRemoveSheet with the sheet still listed. The child methods work on the same list
 * through positions that start at 1, where 0 means not found. The sheet page manager, when the
 * owner has one, is told of sheets added, made current or removed.
 */
#include "VekDrawingAdapter.h"

#include <set>
#include <sstream>

#include "VekAssert.h"
#include "VekContainerDrawings.h"
#include "VekDftModelToolbox.h"
#include "VekFeature.h"
#include "VekIDftSheetFormat.h"
#include "VekISheetPageManager.h"
#include "VekIView.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekDrawingAdapter, VekMetaClass::KindDataExtension, VekSpecObjectExt::MetaObject(), "DrwDrawing",
                 "VekDrafting")
VEK_DEFINE_FROM_UNKNOWN(VekDrawingAdapter, VekImplements, VekIDrawing)

void VekDrawingAdapter::OnBound() {
    VekSpecObjectExt::OnBound();
    VekContainerDrawings::Remember(GetOwner());
}

namespace {

constexpr const char* SheetListAttr = "SheetList";
constexpr const char* CurrentSheetAttr = "CurrentSheet";
constexpr const char* CommentAttr = "DrwComment";
constexpr const char* ResponsibleAttr = "DrwResponsible";

// A failed read is not reported: the caller gets the text as it stands, so GetComment cannot tell
// an unreadable attribute from an empty one.
VekUnicodeString ReadText(VekBaseUnknown* owner, const char* name) {
    VekUnicodeString text;
    (void)VekSpecAttrByName::GetString(owner, name, text);
    return text;
}

// The implementation objects of a list, so that lists compare by identity.
VekListValVekBaseUnknown_var Impls(const VekListValVekBaseUnknown_var& list) {
    VekListValVekBaseUnknown_var out;
    for (const VekBaseUnknown_var& e : list) out.Append(VekBaseUnknown_var(e ? e->GetImpl() : nullptr));
    return out;
}

// True when the proposed list holds each member of the current one exactly once, and nothing else.
bool SameMembers(const VekListValVekBaseUnknown_var& current, const VekListValVekBaseUnknown_var& proposed) {
    VekListValVekBaseUnknown_var seen = Impls(proposed);
    // Equal sizes alone are not enough: for current A, B, C the proposal A, B, B has three entries
    // too, but only two remain once duplicates are removed, so it is refused.
    if (seen.Size() != current.Size()) return false;
    VekListValVekBaseUnknown_var once = seen;
    once.RemoveDuplicates();
    if (once.Size() != seen.Size()) return false;
    // With equal sizes and no repeats, finding each current member also rules out strangers. A
    // null member in the current list makes the answer false.
    for (const VekBaseUnknown_var& member : current)
        if (!member || seen.Locate(VekBaseUnknown_var(member->GetImpl())) == 0) return false;
    return true;
}

}  // namespace

VekUnicodeString VekDrawingAdapter::GetComment() { return ReadText(GetOwner(), CommentAttr); }
VekUnicodeString VekDrawingAdapter::GetResponsible() { return ReadText(GetOwner(), ResponsibleAttr); }

bool VekDrawingAdapter::GetDimAssociativity() {
    (void)VekNotImplemented();
    return false;
}
int VekDrawingAdapter::GetDimUnicity() {
    (void)VekNotImplemented();
    return 0;
}

HRESULT VekDrawingAdapter::SetComment(const VekUnicodeString& comment) {
    return VekSpecAttrByName::SetString(GetOwner(), CommentAttr, comment);
}
HRESULT VekDrawingAdapter::SetResponsible(const VekUnicodeString& responsible) {
    return VekSpecAttrByName::SetString(GetOwner(), ResponsibleAttr, responsible);
}

HRESULT VekDrawingAdapter::SetDimAssociativity(bool) { return VekNotImplemented(); }
HRESULT VekDrawingAdapter::SetDimUnicity(int) { return VekNotImplemented(); }
HRESULT VekDrawingAdapter::AddSheet(VekISheet*) { return VekNotImplemented(); }

HRESULT VekDrawingAdapter::RemoveSheet(VekISheet* sheet) {
    VekISheet_var handle(sheet);
    // The handle check must come first, because the membership test dereferences the sheet.
    if (!CheckSheetHandle(handle)) return E_INVALIDARG;
    VEK_ENSURE(GetSheetList().Locate(VekBaseUnknown_var(sheet->GetImpl())) != 0,
               "The sheet is not a sheet of this drawing", E_INVALIDARG);
    // The modeler's removal runs the removal hook (OnRemoveSheet) while the sheet is still listed.
    return VekDftModelToolbox::DeleteSpec(sheet);
}

HRESULT VekDrawingAdapter::ValidateSheetOrder(const VekListValVekBaseUnknown_var& sheets) {
    VEK_ENSURE(SameMembers(GetSheetList(), sheets), "The order does not hold each sheet once", E_INVALIDARG);
    return S_OK;
}

HRESULT VekDrawingAdapter::ReorderSheets(const VekListValVekBaseUnknown_var& sheets) {
    const HRESULT rc = ValidateSheetOrder(sheets);
    if (FAILED(rc)) return rc;
    // The order is written as one whole list, and only after validation, so a refused order leaves
    // the sheets as they were.
    return VekSpecAttrByName::SetList(GetOwner(), SheetListAttr, Impls(sheets));
}

VekListValVekBaseUnknown_var VekDrawingAdapter::GetFormatList() {
    (void)VekNotImplemented();
    return {};
}

VekISheet_var VekDrawingAdapter::GetCurrentSheet() {
    return VekISheet_var(VekSpecAttrByName::GetFeature(GetOwner(), CurrentSheetAttr));
}

HRESULT VekDrawingAdapter::SetCurrentSheet(VekISheet* sheet) {
    VekISheet_var handle(sheet);
    if (!CheckSheetHandle(handle)) return E_INVALIDARG;
    VEK_ENSURE(GetSheetList().Locate(VekBaseUnknown_var(sheet->GetImpl())) != 0,
               "The sheet is not a sheet of this drawing", E_INVALIDARG);
    // A sheet without format is a corrupted model for a drawing that keeps formats; the hook decides.
    VekIDftSheetFormat_var format(sheet);
    VekUnicodeString formatName;
    // A sheet that does not answer the format interface skips this test. A format name that cannot
    // be read counts the same as an empty one.
    if (format && (FAILED(format->GetFormat(formatName)) || formatName.IsEmpty())) {
        const HRESULT rc = CheckCurrentSheetFormat();
        if (FAILED(rc)) return rc;
    }
    // The reference is stored before the page manager is told, and a failed store sends no notice.
    const HRESULT rc = SetAsCurrentSheetForDrawing(sheet);
    if (FAILED(rc)) return rc;
    return OnSheetMadeCurrent(sheet);
}

VekListValVekBaseUnknown_var VekDrawingAdapter::GetSheetList() {
    return VekSpecAttrByName::GetList(GetOwner(), SheetListAttr);
}

HRESULT VekDrawingAdapter::AddTechnoFeature(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekDrawingAdapter::RemoveTechnoFeature(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekDrawingAdapter::GetTechnoFeatures(VekListValVekBaseUnknown_var&) { return VekNotImplemented(); }
HRESULT VekDrawingAdapter::GetFirstFreeViewIdent(VekUnicodeString& ident) {
    std::set<std::string> used;
    for (const VekBaseUnknown_var& view : AllViews()) {
        VekIView_var asView(view);
        // Each word of a view name separated by white space counts as used. With the single view
        // "Section view A" the words are "Section", "view" and "A", so the first free ident is
        // "B".
        std::istringstream words(asView->GetViewNameAsLiteral().str());
        for (std::string word; words >> word;) used.insert(word);
    }
    // A, B, ..., Z, AA, AB, ...: the idents of a drawing's views are capital letters.
    for (int n = 1;; ++n) {
        std::string candidate;
        // Letters come out last to first, with no zero digit, hence the k - 1. For n = 28, 27 % 26
        // = 1 gives "B", then k = 27 / 26 = 1 gives "A" in front: "AB". For n = 26 the result is
        // "Z" and k drops to 0. The outer loop ends because the used set is finite.
        for (int k = n; k > 0; k = (k - 1) / 26)
            candidate.insert(candidate.begin(), static_cast<char>('A' + (k - 1) % 26));
        if (used.count(candidate) == 0) {
            ident = VekUnicodeString(candidate);
            return S_OK;
        }
    }
}

// S_OK means the name is taken by another view, S_FALSE that it is free. Both are success codes,
// so callers must compare with S_OK and not use SUCCEEDED.
HRESULT VekDrawingAdapter::ExistingViewName(VekBaseUnknown* view, const VekUnicodeString& name) {
    VEK_ENSURE(!name.IsEmpty(), "An empty view name", E_INVALIDARG);
    VekBaseUnknown* self = view != nullptr ? view->GetImpl() : nullptr;
    for (const VekBaseUnknown_var& other : AllViews()) {
        // The view itself is left out, so giving it the name it already has is no clash. With a
        // null view, every view is compared.
        if (other.get() == self) continue;
        if (VekIView_var(other)->GetViewNameAsLiteral() == name) return S_OK;
    }
    return S_FALSE;
}

VekListValVekBaseUnknown_var VekDrawingAdapter::AllViews() {
    VekListValVekBaseUnknown_var views;
    for (const VekBaseUnknown_var& sheet : GetSheetList()) {
        VekISheet_var asSheet(sheet);
        if (!asSheet) continue;
        // Only members that answer VekIView are kept, which lets GetFirstFreeViewIdent and
        // ExistingViewName use the handle without testing it. Views come in sheet order.
        for (const VekBaseUnknown_var& view : asSheet->GetViewList())
            if (VekIView_var(view)) views.Append(view);
    }
    return views;
}

VekListValVekBaseUnknown_var VekDrawingAdapter::GetAvalaibleFormatList(const VekUnicodeString&) {
    (void)VekNotImplemented();
    return {};
}

HRESULT VekDrawingAdapter::AppendSheet(VekISheet* sheet, DfsSheetType type, DfsSheetParam param) {
    VekISheet_var handle(sheet);
    if (!CheckSheetHandle(handle)) return E_INVALIDARG;
    VEK_ENSURE(IsFormatObject(sheet) != S_OK, "A format is not a sheet", E_INVALIDARG);
    // The sheet must be a free sheet feature of this drawing's document.
    VekFeature* self = VekFeature::FromUnknown(GetOwner());
    VekFeature* added = VekFeature::FromUnknown(sheet);
    VEK_ENSURE(
        self != nullptr && added != nullptr && !added->IsDeleted() && added->GetDocument() == self->GetDocument(),
        "The sheet is not a sheet feature of this document", E_INVALIDARG);
    // A father equal to this drawing is accepted; whether the sheet is already listed is decided
    // by CheckSheetToAdd below.
    VEK_ENSURE(added->GetFather() == nullptr || added->GetFather() == self, "The sheet belongs to another drawing",
               E_INVALIDARG);
    VEK_ENSURE(!IsDrawingBeingRemoved(), "The drawing is being removed", E_ACCESSDENIED);
    const HRESULT check = CheckSheetToAdd(sheet, type, param);
    // S_FALSE from the check also stops here and goes back to the caller: a sheet already listed
    // is neither added again nor announced again.
    if (check != S_OK) return check;
    return OnAddSheet(sheet, type, param);
}

void VekDrawingAdapter::SetAlias(const VekUnicodeString& name) { SetDrawingName(name); }
VekUnicodeString VekDrawingAdapter::GetAlias() { return GetDrawingName(); }

HRESULT VekDrawingAdapter::Append(VekISpecObject* child) { return AddChild(child, GetNumberOfChildren() + 1); }
HRESULT VekDrawingAdapter::Prepend(VekISpecObject* child) { return AddChild(child, 1); }

HRESULT VekDrawingAdapter::AddChild(VekISpecObject* child, int pos) {
    VekISheet_var sheet(child);
    VEK_ENSURE(sheet, "A drawing's children are sheets", E_INVALIDARG);
    const int size = GetSheetList().Size();
    // Position size + 1 is valid and means the end of the list.
    VEK_ENSURE(pos >= 1 && pos <= size + 1, "No such position", E_INVALIDARG);
    // A child joins as a sheet does, then moves to its place.
    const HRESULT rc = AppendSheet(sheet.get(), DfsStandardSheet, DfsKeepCurrent);
    // S_FALSE ends the call too, so a sheet that was already listed keeps its old place. For a new
    // sheet D put at 2 among A, B, C, the append gives A, B, C, D and the move then gives A, D, B,
    // C.
    if (rc != S_OK || pos == size + 1) return rc;
    return ChangePosition(child, pos);
}

HRESULT VekDrawingAdapter::RemoveChild(VekISpecObject* child) {
    VekISheet_var sheet(child);
    VEK_ENSURE(sheet, "A drawing's children are sheets", E_INVALIDARG);
    VekListValVekBaseUnknown_var sheets = GetSheetList();
    const int pos = sheets.Locate(VekBaseUnknown_var(child->GetImpl()));
    if (pos == 0) return S_FALSE;
    // The sheet leaves the list without being deleted; the drawing's hooks run as for a removal.
    HRESULT rc = OnRemoveSheet(child, 0);
    if (FAILED(rc)) return rc;
    // The list is written only after the hook has run, because the hook finds the neighbour that
    // becomes current from the sheet's position in the stored list.
    sheets.RemovePosition(pos);
    return VekSpecAttrByName::SetList(GetOwner(), SheetListAttr, sheets);
}

HRESULT VekDrawingAdapter::ChangePosition(VekISpecObject* child, int pos) {
    VekListValVekBaseUnknown_var sheets = GetSheetList();
    const int from = child != nullptr ? sheets.Locate(VekBaseUnknown_var(child->GetImpl())) : 0;
    VEK_ENSURE(from != 0, "The sheet is not a sheet of this drawing", E_INVALIDARG);
    VEK_ENSURE(pos >= 1 && pos <= sheets.Size(), "No such position", E_INVALIDARG);
    VekBaseUnknown_var moved = sheets[from];
    // The sheet is taken out before it is put back, so pos is its final position. Moving A from 1
    // to 3 in A, B, C, D leaves B, C, D, and inserting at 3 gives B, C, A, D. The handle in moved
    // keeps hold of it in between.
    sheets.RemovePosition(from);
    sheets.InsertAt(pos, moved);
    return VekSpecAttrByName::SetList(GetOwner(), SheetListAttr, sheets);
}

int VekDrawingAdapter::GetPosition(VekISpecObject* child) {
    if (child == nullptr) return 0;
    return GetSheetList().Locate(VekBaseUnknown_var(child->GetImpl()));
}

HRESULT VekDrawingAdapter::GetChildAtPosition(int pos, VekISpecObject** child) {
    VEK_ENSURE_POINTER(child, E_INVALIDARG);
    *child = nullptr;
    const VekListValVekBaseUnknown_var sheets = GetSheetList();
    if (pos < 1 || pos > sheets.Size()) return E_INVALIDARG;
    // Detach passes the reference on to the caller, who must release it. A member that does not
    // answer VekISpecObject gives a null child and E_FAIL.
    VekISpecObject_var spec(sheets[pos]);
    *child = spec.Detach();
    return *child ? S_OK : E_FAIL;
}

int VekDrawingAdapter::GetNumberOfChildren() { return GetSheetList().Size(); }

HRESULT VekDrawingAdapter::GetDirectChildren(const char* interfaceName, VekListValVekISpecObject_var& out) {
    const VekMetaClass* itf = nullptr;
    // A null or empty name means no filter. A name that is unknown, or known but not an interface,
    // is an error and leaves the output list untouched.
    if (interfaceName != nullptr && *interfaceName != '\0') {
        itf = fct_FindMetaObject(interfaceName);
        if (itf == nullptr || itf->Kind() != VekMetaClass::KindInterface) return E_INVALIDARG;
    }
    for (const auto& sheet : GetSheetList()) {
        void* answered = nullptr;
        if (itf != nullptr) {
            // The query serves only as a test, so the reference it yields is released at once; the
            // sheet itself goes into the list.
            if (FAILED(sheet->QueryInterface(itf->Iid(), &answered)) || answered == nullptr) continue;
            static_cast<VekBaseUnknown*>(answered)->Release();
        }
        out.Append(VekISpecObject_var(sheet));
    }
    return S_OK;
}

HRESULT VekDrawingAdapter::GetAllChildren(const char* interfaceName, VekListValVekISpecObject_var& out) {
    const HRESULT rc = GetDirectChildren(interfaceName, out);
    if (FAILED(rc)) return rc;
    // Then what each sheet holds, sheet by sheet.
    for (const auto& sheet : GetSheetList()) {
        // The loop goes over the full sheet list, so a sheet that failed the interface filter is
        // still searched for matching children. The output holds the matching sheets first, then
        // their contents. A sheet that fails to list its children does not stop the others.
        VekIDescendants_var below(sheet);
        if (below) (void)below->GetAllChildren(interfaceName, out);
    }
    return S_OK;
}

HRESULT VekDrawingAdapter::OnAddSheet(VekISheet* sheet, DfsSheetType, DfsSheetParam param) {
    // The order matters: SetAsCurrentSheetForDrawing refuses a sheet that is not in the list, so
    // the append comes first. The page manager then hears that the sheet was added before it hears
    // that it is current.
    HRESULT rc = AddSheetInDrawingSheetList(sheet);
    if (FAILED(rc)) return rc;
    if (param == DfsMakeCurrent) {
        rc = SetAsCurrentSheetForDrawing(sheet);
        if (FAILED(rc)) return rc;
        rc = OnSheetAdded(sheet);
        if (FAILED(rc)) return rc;
        return OnSheetMadeCurrent(sheet);
    }
    return OnSheetAdded(sheet);
}

HRESULT VekDrawingAdapter::CheckSheetToAdd(VekISheet* sheet, DfsSheetType, DfsSheetParam) {
    if (sheet == nullptr) return E_INVALIDARG;
    // S_FALSE tells AppendSheet that the sheet is already there, which is not treated as an error.
    return GetSheetList().Locate(VekBaseUnknown_var(sheet->GetImpl())) ? S_FALSE : S_OK;
}

HRESULT VekDrawingAdapter::CheckCurrentSheetFormat() { return S_OK; }
HRESULT VekDrawingAdapter::DefaultSuccessHook() { return S_OK; }

HRESULT VekDrawingAdapter::IsFormatObject(VekBaseUnknown* object) {
    if (object == nullptr) return E_INVALIDARG;
    // No object counts as a format here, so the format test in AppendSheet lets any sheet through
    // as long as this answer stands.
    return S_FALSE;
}

HRESULT VekDrawingAdapter::OnSheetMadeCurrent(VekISheet* sheet) {
    VekISheetPageManager_var pages(GetOwner());
    // A drawing without a page manager has nobody to tell, and that counts as success; the other
    // two notices below follow the same rule.
    if (!pages) return S_OK;
    return pages->SheetMadeCurrent(sheet);
}

HRESULT VekDrawingAdapter::OnSheetAdded(VekISheet* sheet) {
    VekISheetPageManager_var pages(GetOwner());
    if (!pages) return S_OK;
    return pages->SheetAdded(sheet);
}

// The result is a flag, 1 for a usable handle and 0 for a null one, not an HRESULT; testing it
// with FAILED would miss the refusal.
int VekDrawingAdapter::CheckSheetHandle(const VekISheet_var& sheet) {
    VEK_ENSURE_HANDLE(sheet, 0);
    return 1;
}

HRESULT VekDrawingAdapter::NotifySheetPage(VekISheet* sheet, int change) {
    VekISheetPageManager_var pages(GetOwner());
    if (!pages) return S_OK;
    return pages->SheetChanged(sheet, change);
}

bool VekDrawingAdapter::DefaultFalseHook() { return false; }

VekUnicodeString VekDrawingAdapter::GetDrawingName() {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    if (f == nullptr) return {};
    if (!f->GetName().IsEmpty()) return f->GetName();
    // An unnamed drawing shows its type and serial number, for example "DrwDrawing.3" for type
    // "DrwDrawing" and serial 3.
    return VekUnicodeString(f->GetLookupType()->Name() + "." + std::to_string(f->GetSerial()));
}

void VekDrawingAdapter::SetDrawingName(const VekUnicodeString& name) {
    // The setter returns nothing, so a refused name is raised as an assertion instead of a result.
    if (FAILED(SetName(name))) VEK_ASSERT_BOOL("");
}

int VekDrawingAdapter::IsDrawingBeingRemoved() {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    return f != nullptr && f->IsBeingRemoved() ? 1 : 0;
}

HRESULT VekDrawingAdapter::OnRemoveSheet(VekISpecObject* child, int) {
    VekISheet_var sheet(child);
    if (!sheet) return S_FALSE;  // not a sheet: nothing the drawing keeps
    // When the whole drawing goes, no successor is chosen and the page manager gets no notice for
    // the single sheets.
    if (IsDrawingBeingRemoved()) return S_OK;
    (void)DefaultSuccessHook();
    // A current sheet that goes hands over to its neighbour: the next one, or the previous one when the hook says so
    // or when it was last.
    VekISheet_var current = GetCurrentSheet();
    if (current && VekIsEqual(current.get(), sheet.get())) {
        const VekListValVekBaseUnknown_var sheets = GetSheetList();
        const int pos = sheets.Locate(VekBaseUnknown_var(sheet->GetImpl()));
        // With three sheets, removing the second makes the third current; removing the third gives
        // 4, which is past the end and falls back to 2. For the only sheet the fallback gives 0,
        // so there is no successor and the current sheet is cleared.
        int next = DefaultFalseHook() ? pos - 1 : pos + 1;
        if (next > sheets.Size()) next = pos - 1;
        VekISheet_var successor;
        // The test on pos covers a current sheet that is missing from the list: position 0 would
        // otherwise make the first sheet its successor.
        if (pos > 0 && next >= 1 && next <= sheets.Size()) successor = sheets[next];
        if (successor) {
            if (SUCCEEDED(SetAsCurrentSheetForDrawing(successor.get()))) (void)OnSheetMadeCurrent(successor.get());
        } else {
            (void)SetAsCurrentSheetForDrawing(nullptr);
        }
    }
    // This notice goes out whether or not the sheet was current, and after any notice about the
    // successor.
    return NotifySheetPage(sheet.get(), SheetRemovedChange);
}

HRESULT VekDrawingAdapter::AddSheetInDrawingSheetList(VekISheet* sheet) {
    VEK_ENSURE_HANDLE(sheet, E_INVALIDARG);
    return VekSpecAttrByName::Append(GetOwner(), SheetListAttr, sheet);
}

HRESULT VekDrawingAdapter::SetAsCurrentSheetForDrawing(VekISheet* sheet) {
    // Null is allowed and clears the current sheet; any other sheet must already be in the list.
    VEK_ENSURE(sheet == nullptr || GetSheetList().Locate(VekBaseUnknown_var(sheet->GetImpl())) != 0,
               "The sheet is not a sheet of this drawing", E_INVALIDARG);
    return VekSpecAttrByName::SetFeature(GetOwner(), CurrentSheetAttr, sheet);
}
