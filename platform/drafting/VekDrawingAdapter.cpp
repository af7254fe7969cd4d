#include "VekDrawingAdapter.h"

#include "VekAssert.h"
#include "VekFeature.h"
#include "VekIDftSheetFormat.h"
#include "VekISheetPageManager.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekDrawingAdapter, VekMetaClass::KindDataExtension, VekSpecObjectExt::MetaObject(), "DrwDrawing",
                 "VekDrafting")
VEK_DEFINE_FROM_UNKNOWN(VekDrawingAdapter, VekImplements, VekIDrawing)

namespace {

constexpr const char* SheetListAttr = "SheetList";
constexpr const char* CurrentSheetAttr = "CurrentSheet";
constexpr const char* CommentAttr = "DrwComment";
constexpr const char* ResponsibleAttr = "DrwResponsible";

VekUnicodeString ReadText(VekBaseUnknown* owner, const char* name) {
    VekUnicodeString text;
    (void)VekSpecAttrByName::GetString(owner, name, text);
    return text;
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
HRESULT VekDrawingAdapter::RemoveSheet(VekISheet*) { return VekNotImplemented(); }
HRESULT VekDrawingAdapter::ValidateSheetOrder(const VekListValVekBaseUnknown_var&) { return VekNotImplemented(); }
HRESULT VekDrawingAdapter::ReorderSheets(const VekListValVekBaseUnknown_var&) { return VekNotImplemented(); }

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
    if (format && (FAILED(format->GetFormat(formatName)) || formatName.IsEmpty())) {
        const HRESULT rc = CheckCurrentSheetFormat();
        if (FAILED(rc)) return rc;
    }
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
HRESULT VekDrawingAdapter::GetFirstFreeViewIdent(VekUnicodeString&) { return VekNotImplemented(); }
HRESULT VekDrawingAdapter::ExistingViewName(VekBaseUnknown*, const VekUnicodeString&) { return VekNotImplemented(); }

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
    VEK_ENSURE(added->GetFather() == nullptr || added->GetFather() == self, "The sheet belongs to another drawing",
               E_INVALIDARG);
    VEK_ENSURE(!IsDrawingBeingRemoved(), "The drawing is being removed", E_ACCESSDENIED);
    const HRESULT check = CheckSheetToAdd(sheet, type, param);
    if (check != S_OK) return check;
    return OnAddSheet(sheet, type, param);
}

void VekDrawingAdapter::SetAlias(const VekUnicodeString& name) { SetDrawingName(name); }
VekUnicodeString VekDrawingAdapter::GetAlias() { return GetDrawingName(); }

HRESULT VekDrawingAdapter::Append(VekISpecObject*) { return VekNotImplemented(); }
HRESULT VekDrawingAdapter::Prepend(VekISpecObject*) { return VekNotImplemented(); }
HRESULT VekDrawingAdapter::AddChild(VekISpecObject*, int) { return VekNotImplemented(); }
HRESULT VekDrawingAdapter::RemoveChild(VekISpecObject*) { return VekNotImplemented(); }
HRESULT VekDrawingAdapter::ChangePosition(VekISpecObject*, int) { return VekNotImplemented(); }

int VekDrawingAdapter::GetPosition(VekISpecObject* child) {
    if (child == nullptr) return 0;
    return GetSheetList().Locate(VekBaseUnknown_var(child->GetImpl()));
}

HRESULT VekDrawingAdapter::GetChildAtPosition(int pos, VekISpecObject** child) {
    VEK_ENSURE_POINTER(child, E_INVALIDARG);
    *child = nullptr;
    const VekListValVekBaseUnknown_var sheets = GetSheetList();
    if (pos < 1 || pos > sheets.Size()) return E_INVALIDARG;
    VekISpecObject_var spec(sheets[pos]);
    *child = spec.Detach();
    return *child ? S_OK : E_FAIL;
}

int VekDrawingAdapter::GetNumberOfChildren() { return GetSheetList().Size(); }

HRESULT VekDrawingAdapter::GetDirectChildren(const char* interfaceName, VekListValVekISpecObject_var& out) {
    const VekMetaClass* itf = nullptr;
    if (interfaceName != nullptr && *interfaceName != '\0') {
        itf = fct_FindMetaObject(interfaceName);
        if (itf == nullptr || itf->Kind() != VekMetaClass::KindInterface) return E_INVALIDARG;
    }
    for (const auto& sheet : GetSheetList()) {
        void* answered = nullptr;
        if (itf != nullptr) {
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
        VekIDescendants_var below(sheet);
        if (below) (void)below->GetAllChildren(interfaceName, out);
    }
    return S_OK;
}

HRESULT VekDrawingAdapter::OnAddSheet(VekISheet* sheet, DfsSheetType, DfsSheetParam param) {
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
    return GetSheetList().Locate(VekBaseUnknown_var(sheet->GetImpl())) ? S_FALSE : S_OK;
}

HRESULT VekDrawingAdapter::CheckCurrentSheetFormat() { return S_OK; }
HRESULT VekDrawingAdapter::DefaultSuccessHook() { return S_OK; }

HRESULT VekDrawingAdapter::IsFormatObject(VekBaseUnknown* object) {
    if (object == nullptr) return E_INVALIDARG;
    return S_FALSE;
}

HRESULT VekDrawingAdapter::OnSheetMadeCurrent(VekISheet* sheet) {
    VekISheetPageManager_var pages(GetOwner());
    if (!pages) return S_OK;
    return pages->SheetMadeCurrent(sheet);
}

HRESULT VekDrawingAdapter::OnSheetAdded(VekISheet* sheet) {
    VekISheetPageManager_var pages(GetOwner());
    if (!pages) return S_OK;
    return pages->SheetAdded(sheet);
}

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
    return VekUnicodeString(f->GetLookupType()->Name() + "." + std::to_string(f->GetSerial()));
}

void VekDrawingAdapter::SetDrawingName(const VekUnicodeString& name) {
    if (FAILED(SetName(name))) VEK_ASSERT_BOOL("");
}

int VekDrawingAdapter::IsDrawingBeingRemoved() {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    return f != nullptr && f->IsBeingRemoved() ? 1 : 0;
}

HRESULT VekDrawingAdapter::OnRemoveSheet(VekISpecObject* child, int) {
    VekISheet_var sheet(child);
    if (!sheet) return S_FALSE;  // not a sheet: nothing the drawing keeps
    if (IsDrawingBeingRemoved()) return S_OK;
    (void)DefaultSuccessHook();
    // A current sheet that goes hands over to its neighbour: the next one, or the previous one when the hook says so
    // or when it was last.
    VekISheet_var current = GetCurrentSheet();
    if (current && VekIsEqual(current.get(), sheet.get())) {
        const VekListValVekBaseUnknown_var sheets = GetSheetList();
        const int pos = sheets.Locate(VekBaseUnknown_var(sheet->GetImpl()));
        int next = DefaultFalseHook() ? pos - 1 : pos + 1;
        if (next > sheets.Size()) next = pos - 1;
        VekISheet_var successor;
        if (pos > 0 && next >= 1 && next <= sheets.Size()) successor = sheets[next];
        if (successor) {
            if (SUCCEEDED(SetAsCurrentSheetForDrawing(successor.get()))) (void)OnSheetMadeCurrent(successor.get());
        } else {
            (void)SetAsCurrentSheetForDrawing(nullptr);
        }
    }
    return NotifySheetPage(sheet.get(), SheetRemovedChange);
}

HRESULT VekDrawingAdapter::AddSheetInDrawingSheetList(VekISheet* sheet) {
    VEK_ENSURE_HANDLE(sheet, E_INVALIDARG);
    return VekSpecAttrByName::Append(GetOwner(), SheetListAttr, sheet);
}

HRESULT VekDrawingAdapter::SetAsCurrentSheetForDrawing(VekISheet* sheet) {
    VEK_ENSURE(sheet == nullptr || GetSheetList().Locate(VekBaseUnknown_var(sheet->GetImpl())) != 0,
               "The sheet is not a sheet of this drawing", E_INVALIDARG);
    return VekSpecAttrByName::SetFeature(GetOwner(), CurrentSheetAttr, sheet);
}
