#include "VekDrawingAdapter.h"

#include "VekAssert.h"
#include "VekFeature.h"
#include "VekIDftSheetFormat.h"
#include "VekISheetPageManager.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekDrawingAdapter, 2, VekSpecObjectExt::MetaObject(), "DrwDrawing", "VekDrafting")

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

HRESULT VekDrawingAdapter::NotImplemented() {
    VEK_ASSERT_MSG("Not Implemented");
    return E_NOTIMPL;
}

VekUnicodeString VekDrawingAdapter::GetComment() { return ReadText(GetOwner(), CommentAttr); }
VekUnicodeString VekDrawingAdapter::GetResponsible() { return ReadText(GetOwner(), ResponsibleAttr); }

bool VekDrawingAdapter::GetDimAssociativity() {
    (void)NotImplemented();
    return false;
}
int VekDrawingAdapter::GetDimUnicity() {
    (void)NotImplemented();
    return 0;
}

HRESULT VekDrawingAdapter::SetComment(const VekUnicodeString& comment) {
    return VekSpecAttrByName::SetString(GetOwner(), CommentAttr, comment);
}
HRESULT VekDrawingAdapter::SetResponsible(const VekUnicodeString& responsible) {
    return VekSpecAttrByName::SetString(GetOwner(), ResponsibleAttr, responsible);
}

HRESULT VekDrawingAdapter::SetDimAssociativity(bool) { return NotImplemented(); }
HRESULT VekDrawingAdapter::SetDimUnicity(int) { return NotImplemented(); }
HRESULT VekDrawingAdapter::AddSheet(VekISheet*) { return NotImplemented(); }
HRESULT VekDrawingAdapter::RemoveSheet(VekISheet*) { return NotImplemented(); }
HRESULT VekDrawingAdapter::ValidateSheetOrder(const VekListValVekBaseUnknown_var&) { return NotImplemented(); }
HRESULT VekDrawingAdapter::ReorderSheets(const VekListValVekBaseUnknown_var&) { return NotImplemented(); }

VekListValVekBaseUnknown_var VekDrawingAdapter::GetFormatList() {
    (void)NotImplemented();
    return {};
}

VekISheet_var VekDrawingAdapter::GetCurrentSheet() {
    return VekISheet_var(VekSpecAttrByName::GetFeature(GetOwner(), CurrentSheetAttr));
}

HRESULT VekDrawingAdapter::SetCurrentSheet(VekISheet* sheet) {
    VekISheet_var handle(sheet);
    if (!CheckSheetHandle(handle)) return E_INVALIDARG;
    if (GetSheetList().Locate(VekBaseUnknown_var(sheet->GetImpl())) == 0) {
        VEK_ASSERT_MSG("The sheet is not a sheet of this drawing");
        return E_INVALIDARG;
    }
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

HRESULT VekDrawingAdapter::AddTechnoFeature(VekBaseUnknown*) { return NotImplemented(); }
HRESULT VekDrawingAdapter::RemoveTechnoFeature(VekBaseUnknown*) { return NotImplemented(); }
HRESULT VekDrawingAdapter::GetTechnoFeatures(VekListValVekBaseUnknown_var&) { return NotImplemented(); }
HRESULT VekDrawingAdapter::GetFirstFreeViewIdent(VekUnicodeString&) { return NotImplemented(); }
HRESULT VekDrawingAdapter::ExistingViewName(VekBaseUnknown*, const VekUnicodeString&) { return NotImplemented(); }

VekListValVekBaseUnknown_var VekDrawingAdapter::GetAvalaibleFormatList(const VekUnicodeString&) {
    (void)NotImplemented();
    return {};
}

HRESULT VekDrawingAdapter::AppendSheet(VekISheet* sheet, DfsSheetType type, DfsSheetParam param) {
    VekISheet_var handle(sheet);
    if (!CheckSheetHandle(handle)) return E_INVALIDARG;
    if (IsFormatObject(sheet) == S_OK) {
        VEK_ASSERT_MSG("A format is not a sheet");
        return E_INVALIDARG;
    }
    // The sheet must be a free sheet feature of this drawing's document.
    VekFeature* self = VekFeature::FromUnknown(GetOwner());
    VekFeature* added = VekFeature::FromUnknown(sheet);
    if (self == nullptr || added == nullptr || added->IsDeleted() || added->GetDocument() != self->GetDocument()) {
        VEK_ASSERT_MSG("The sheet is not a sheet feature of this document");
        return E_INVALIDARG;
    }
    if (added->GetFather() != nullptr && added->GetFather() != self) {
        VEK_ASSERT_MSG("The sheet belongs to another drawing");
        return E_INVALIDARG;
    }
    if (IsDrawingBeingRemoved()) {
        VEK_ASSERT_MSG("The drawing is being removed");
        return E_ACCESSDENIED;
    }
    const HRESULT check = CheckSheetToAdd(sheet, type, param);
    if (check != S_OK) return check;
    return OnAddSheet(sheet, type, param);
}

void VekDrawingAdapter::SetAlias(const VekUnicodeString& name) { SetDrawingName(name); }
VekUnicodeString VekDrawingAdapter::GetAlias() { return GetDrawingName(); }

HRESULT VekDrawingAdapter::Append(VekISpecObject*) { return NotImplemented(); }
HRESULT VekDrawingAdapter::Prepend(VekISpecObject*) { return NotImplemented(); }
HRESULT VekDrawingAdapter::AddChild(VekISpecObject*, int) { return NotImplemented(); }
HRESULT VekDrawingAdapter::RemoveChild(VekISpecObject*) { return NotImplemented(); }
HRESULT VekDrawingAdapter::ChangePosition(VekISpecObject*, int) { return NotImplemented(); }

int VekDrawingAdapter::GetPosition(VekISpecObject* child) {
    if (child == nullptr) return 0;
    return GetSheetList().Locate(VekBaseUnknown_var(child->GetImpl()));
}

HRESULT VekDrawingAdapter::GetChildAtPosition(int pos, VekISpecObject** child) {
    if (child == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_INVALIDARG;
    }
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
    if (!sheet) {
        VEK_ASSERT_NULL_HANDLER();
        return 0;
    }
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
    if (sheet == nullptr) {
        VEK_ASSERT_NULL_HANDLER();
        return E_INVALIDARG;
    }
    return VekSpecAttrByName::Append(GetOwner(), SheetListAttr, sheet);
}

HRESULT VekDrawingAdapter::SetAsCurrentSheetForDrawing(VekISheet* sheet) {
    if (sheet != nullptr && GetSheetList().Locate(VekBaseUnknown_var(sheet->GetImpl())) == 0) {
        VEK_ASSERT_MSG("The sheet is not a sheet of this drawing");
        return E_INVALIDARG;
    }
    return VekSpecAttrByName::SetFeature(GetOwner(), CurrentSheetAttr, sheet);
}
