/*
 * Makes a sketch behave as a drafting view: it adds locking, naming, comments and plane
 * notifications around the sketch's own update and axis handling. The lock and the comment are
 * stored on the dress-up child, the name text and its rank on the view name child, and the rank
 * counters on the sheet that is the view's father. Lock and comment can therefore be written only
 * once a dress-up is there. Updating, naming, locking and axis changes call hook methods at fixed
 * points, and their order relative to the other steps matters.
 */
#include "VekViewAdapter.h"

#include "VekAssert.h"
#include "VekDbiInvokeOperation.h"
#include "VekDocument.h"
#include "VekFeature.h"
#include "VekIDescendants.h"
#include "VekIDftAggregatedObject.h"
#include "VekISpecAttrAccess.h"
#include "VekIUseEdgeOwner.h"
#include "VekIViewPlaneObserver.h"
#include "VekSpecAttrByName.h"
#include "VekSpecModeler.h"

// A data extension, because the listener lists live in the adapter and not in attributes.
VEK_DEFINE_CLASS(VekViewAdapter, VekMetaClass::KindDataExtension, VekSketchExtISpecObject::MetaObject(), "View",
                 "VekDrafting")
VEK_DEFINE_FROM_UNKNOWN(VekViewAdapter, VekImplements, VekIView)

namespace {

constexpr const char* LockAttr = "DressUpLocked";
constexpr const char* CommentAttr = "DressUpComment";
constexpr const char* NameTextAttr = "ViewNameText";
constexpr const char* NameRankAttr = "ViewNameRank";
constexpr const char* NameRankTypeAttr = "ViewNameRankType";
// On the sheet: pairs of naming type and the last rank given to a view of that type.
constexpr const char* SheetRanksAttr = "ViewNameRanks";

// The first child of a view of the late type named, null when none.
VekBaseUnknown_var FirstChild(VekBaseUnknown* view, const char* lateType) {
    VekIDescendants_var children(view);
    VekListValVekISpecObject_var found;
    // The empty name asks for children of whatever interface; the choice is made by late type
    // below.
    if (!children || FAILED(children->GetDirectChildren("", found))) return nullptr;
    for (int i = 1; i <= found.Size(); ++i)
        if (found[i]->IsAKindOfType(lateType)) return VekBaseUnknown_var(found[i]->GetImpl());
    return nullptr;
}

// The operation run on the plane listeners. It keeps the view as a plain pointer without a
// reference, so it must not outlive the call that built it; NotifyPlaneObservers holds it on the
// stack.
class PlaneChanged : public VekDbiInvokeOperation {
public:
    explicit PlaneChanged(VekBaseUnknown* view) : view_(view) {}
    HRESULT Run(VekBaseUnknown* listener) override {
        VekIViewPlaneObserver_var observer(listener);
        VEK_ENSURE_HANDLE(observer, E_UNEXPECTED);
        observer->OnViewPlaneChanged(view_);
        return S_OK;
    }

private:
    VekBaseUnknown* view_;
};

// The text is chosen by naming type, while ranks are counted by type number. Types without a case
// share the prefix "View" but keep separate counts.
const char* NamePrefix(int viewType) {
    switch (viewType) {
        case 0: return "Main View";
        case 13: return "Background View";
        case 2: return "Front view";
        case 3: return "Top view";
        case 7: return "Auxiliary view";
        case 9: return "Section view";
        case 10: return "Section cut";
        default: return "View";
    }
}

// The next rank of the naming type on the sheet, written back: undo takes it back with the view it named.
HRESULT NextRank(VekBaseUnknown* sheet, int namingType, int& rank) {
    VekISpecAttrAccess_var access(sheet);
    VEK_ENSURE_POINTER(access, E_UNEXPECTED);
    VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(SheetRanksAttr));
    VEK_ENSURE_POINTER_MSG(key, "The sheet keeps no view name ranks", E_UNEXPECTED);
    VekListOfInt ranks;
    const HRESULT read = access->GetListOfIntegers(key.get(), ranks);
    VEK_ENSURE_SUCCESS(read, "Cannot read the view name ranks", read);
    int at = 0;
    // The list is flat: type, rank, type, rank. With [2, 3, 7, 1] and naming type 7, the loop
    // finds the type at 3 and sets the position to 4; the rank given is 2 and [2, 3, 7, 2] is
    // written back. The bound i + 1 keeps the rank's position inside the list.
    for (int i = 1; i + 1 <= ranks.Size() && at == 0; i += 2)
        if (ranks[i] == namingType) at = i + 1;
    if (at == 0) {
        // The first view of a type adds a pair with rank 0, which the step below raises to 1.
        ranks.Append(namingType);
        ranks.Append(0);
        at = ranks.Size();
    }
    rank = ranks[at] + 1;
    ranks[at] = rank;
    return access->SetListOfIntegers(key.get(), ranks);
}

}  // namespace

HRESULT VekViewAdapter::Build() { return VekSketchExtISpecObject::Build(); }

void VekViewAdapter::SetUpToDate(bool upToDate) { VekSketchExtISpecObject::SetUpToDate(upToDate); }

void VekViewAdapter::SetViewType(int viewType) {
    if (FAILED(VekSpecAttrByName::SetInt(GetOwner(), ViewTypeAttr, viewType)))
        VEK_ASSERT_MSG("Cannot write the view type");
}

VekListValVekISpecObject_var VekViewAdapter::GetSpecList() {
    (void)VekNotImplemented();
    return {};
}

int VekViewAdapter::IsSketchView() { return 1; }

VekILinkableObject_var VekViewAdapter::GetDoc() {
    VekFeature* f = Feature();
    return f && f->GetDocument() ? VekILinkableObject_var(static_cast<VekBaseObject*>(f->GetDocument())) : nullptr;
}

VekIGenerSpec_var VekViewAdapter::GetGenerSpec() { return VekIGenerSpec_var(GetOwner()); }

VekIContainer_var VekViewAdapter::GetPart() {
    (void)VekNotImplemented();
    return nullptr;
}

void VekViewAdapter::SetPart(VekIContainer_var) { (void)VekNotImplemented(); }
void VekViewAdapter::SetDoc(VekILinkableObject_var) { (void)VekNotImplemented(); }
void VekViewAdapter::AddDrwCallout(VekBaseUnknown_var) { (void)VekNotImplemented(); }
void VekViewAdapter::RemoveDrwCallout(VekBaseUnknown_var) { (void)VekNotImplemented(); }

HRESULT VekViewAdapter::DoBeforeViewUpdate(VekISpecObject_var) { return S_OK; }
HRESULT VekViewAdapter::DoAfterViewUpdate(VekISpecObject_var) { return S_OK; }
HRESULT VekViewAdapter::DoBeforeNaming() { return S_OK; }

// The content step of Update. It goes straight to the sketch's update, so the lock is not tested
// on this path.
HRESULT VekViewAdapter::UpdateViewContent(VekISpecObject_var context) {
    return VekSketchExtISpecObject::Update(context);
}

HRESULT VekViewAdapter::RaiseLockedViewUpdateError() {
    VEK_ASSERT_MSG("The view is locked");
    return E_FAIL;
}

HRESULT VekViewAdapter::DoAfterLockChange(bool) { return S_OK; }

// The type returned here selects both the prefix and the counter on the sheet, so a different
// answer changes the name and the rank together.
HRESULT VekViewAdapter::GetViewTypeForNaming(int& viewType) {
    viewType = GetViewType();
    return S_OK;
}

HRESULT VekViewAdapter::DoAfterAxisChange() { return S_OK; }

// The up-to-date test comes first, so a locked view that needs no update answers S_OK and raises
// nothing. The "before" hook runs ahead of the lock test and so for locked views too; the "after"
// hook runs only once the content step was reached, whatever that step answered.
HRESULT VekViewAdapter::Update(VekISpecObject_var context) {
    VekFeature* f = Feature();
    if (f == nullptr || f->IsDeleted()) return S_FALSE;
    if (IsUpToDate(context)) return S_OK;
    // Holds a reference on the owner to the end of the method, so that a hook or the content
    // update cannot drop the last one while this code still runs.
    VekBaseUnknown_var keep(GetOwner());
    (void)DoBeforeViewUpdate(context);
    bool locked = false;
    // A view without dress-up passes as unlocked: GetLock then answers S_FALSE, which SUCCEEDED
    // accepts, and leaves the flag false.
    if (SUCCEEDED(GetLock(locked)) && locked) {
        // The hook throws the update error; one that returns leaves the view out of date.
        (void)RaiseLockedViewUpdateError();
        return E_FAIL;
    }
    const HRESULT rc = UpdateViewContent(context);
    (void)DoAfterViewUpdate(context);
    return rc;
}

HRESULT VekViewAdapter::CreateImportSet(VekUseEdgeKind kind, VekBaseUnknown* element3D, VekISpecObject** out) {
    const HRESULT rc = VekSketchExtISpecObject::CreateImportSet(kind, element3D, out);
    if (FAILED(rc)) return rc;
    // A view without use-edge owner, or a set that joins none, has nobody to tell.
    VekIDftAggregatedObject_var joining(*out);
    VekIUseEdgeOwner_var owner(GetOwner());
    if (!joining || !owner) return rc;
    const HRESULT joined = joining->AddToOwner(VekBaseUnknown_var(owner.get()));
    // Takes the creation back. The set is deleted while the pointer is still held, then the
    // caller's reference is released and the pointer cleared, so a failed join hands out no set.
    if (FAILED(joined)) {
        (void)VekSpecModeler::Delete(VekFeature::FromUnknown(*out), 0);
        (*out)->Release();
        *out = nullptr;
        VEK_ASSERT_MSG("The use-edge cannot join its view");
        return joined;
    }
    return rc;
}

HRESULT VekViewAdapter::SetAxisData(const double* origin, const double* firstDirection, const double* secondDirection) {
    const HRESULT rc = VekSketchExtISpecObject::SetAxisData(origin, firstDirection, secondDirection);
    // Compares with S_OK and not with FAILED: another success code such as S_FALSE also returns
    // here, and neither the hook nor the observers are told. After S_OK the hook runs before the
    // observers, and the answers of both are dropped because the axis is already set.
    if (rc != S_OK) return rc;
    (void)DoAfterAxisChange();
    (void)NotifyPlaneObservers();
    return S_OK;
}

VekUnicodeString VekViewAdapter::GetComment() {
    VekUnicodeString text;
    // Without a dress-up the comment reads as empty, whereas SetComment fails.
    if (VekIDrwDressUp_var dressUp = GetDressUp()) (void)VekSpecAttrByName::GetString(dressUp.get(), CommentAttr, text);
    return text;
}

VekISheet_var VekViewAdapter::GetSheet() {
    VekFeature* f = Feature();
    // The sheet is the view's father in the feature tree, so a view not yet placed gives a null
    // handle.
    if (f == nullptr || f->GetFather() == nullptr) return nullptr;
    return VekISheet_var(static_cast<VekBaseObject*>(f->GetFather()));
}

VekIDrwDressUp_var VekViewAdapter::GetDressUp() { return VekIDrwDressUp_var(FirstChild(GetOwner(), "DrwDressUp")); }

HRESULT VekViewAdapter::SetComment(const VekUnicodeString& comment) {
    VekIDrwDressUp_var dressUp = GetDressUp();
    VEK_ENSURE(dressUp, "The view has no dress-up", E_FAIL);
    return VekSpecAttrByName::SetString(dressUp.get(), CommentAttr, comment);
}

HRESULT VekViewAdapter::SetDressUp(VekIDrwDressUp_var dressUp) {
    VEK_ENSURE_HANDLE(dressUp, E_INVALIDARG);
    // GetDressUp returns the first dress-up child it finds, so a second one would never be read or
    // written.
    VEK_ENSURE(!GetDressUp(), "The view already has a dress-up", E_FAIL);
    VekIDescendants_var children(GetOwner());
    VekISpecObject_var spec(dressUp);
    VEK_ENSURE_HANDLE(children && spec, E_INVALIDARG);
    return children->Append(spec.get());
}

int VekViewAdapter::GetViewType() {
    int type = 0;
    (void)VekSpecAttrByName::GetInt(GetOwner(), ViewTypeAttr, type);
    return type;
}

VekBaseUnknown_var VekViewAdapter::GetViewName() { return FirstChild(GetOwner(), "DrwViewName"); }

// Fills a view name child that must already exist; the argument is not used. The hook runs before
// the naming type is asked for, so what it changes can still affect the name.
HRESULT VekViewAdapter::AddViewName(int) {
    VekBaseUnknown_var name = GetViewName();
    VEK_ENSURE(name, "The view has no view name", E_FAIL);
    (void)DoBeforeNaming();
    int namingType = 0;
    HRESULT rc = GetViewTypeForNaming(namingType);
    if (FAILED(rc)) return rc;
    // The sheet counts the views it named per naming type; a view named again keeps its rank for that type.
    int rank = 1;
    // A view on no sheet has no counter to draw from: it keeps rank 1 and gets the bare prefix.
    if (VekISheet_var sheet = GetSheet()) {
        int kept = 0;
        int keptType = 0;
        (void)VekSpecAttrByName::GetInt(name.get(), NameRankAttr, kept);
        (void)VekSpecAttrByName::GetInt(name.get(), NameRankTypeAttr, keptType);
        // Both kept values must fit. A view that holds rank 3 for type 2 and is now named as type
        // 9 takes the next rank of type 9, and that pair replaces the kept one.
        if (kept > 0 && keptType == namingType) {
            rank = kept;
        } else {
            rc = NextRank(sheet.get(), namingType, rank);
            // The sheet's counter has already been raised here. A failure in either write returns
            // before the text is changed.
            if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetInt(name.get(), NameRankAttr, rank);
            if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetInt(name.get(), NameRankTypeAttr, namingType);
            VEK_ENSURE_SUCCESS(rc, "Cannot keep the view name rank", rc);
        }
    }
    std::string text = NamePrefix(namingType);
    // Rank 1 shows no number: the first view of type 2 is "Front view", the second "Front view 2".
    if (rank > 1) text += " " + std::to_string(rank);
    return VekSpecAttrByName::SetString(name.get(), NameTextAttr, VekUnicodeString(text));
}

VekUnicodeString VekViewAdapter::GetViewNameAsLiteral() {
    VekUnicodeString text;
    if (VekBaseUnknown_var name = GetViewName()) (void)VekSpecAttrByName::GetString(name.get(), NameTextAttr, text);
    return text;
}

HRESULT VekViewAdapter::Update() { return Update(VekISpecObject_var()); }
HRESULT VekViewAdapter::AddDimension(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekViewAdapter::RemoveDimension(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekViewAdapter::ListDimensions(VekListValVekBaseUnknown_var&) { return VekNotImplemented(); }
HRESULT VekViewAdapter::ListDimensions(VekListValVekBaseUnknown_var&, VekListValVekBaseUnknown_var&,
                                       VekListValVekBaseUnknown_var&, VekListValVekBaseUnknown_var&) {
    return VekNotImplemented();
}
HRESULT VekViewAdapter::AddText(VekBaseUnknown*) { return VekNotImplemented(); }
HRESULT VekViewAdapter::RemoveText(VekBaseUnknown*) { return VekNotImplemented(); }

VekListValVekBaseUnknown_var VekViewAdapter::GetTextList() {
    (void)VekNotImplemented();
    return {};
}

bool VekViewAdapter::IsCurrent() {
    VekISheet_var sheet = GetSheet();
    if (!sheet) return false;
    // A sheet without a current view gives false. The comparison goes through VekIsEqual because
    // two interface pointers to one object can differ.
    VekBaseUnknown_var current = sheet->GetCurrentView();
    return current && VekIsEqual(current.get(), GetOwner());
}

// The view is its own sketch, so the handle refers to this adapter.
VekISketch_var VekViewAdapter::GetSketch() { return VekISketch_var(static_cast<VekISketch*>(this)); }

VekListValVekBaseUnknown_var VekViewAdapter::GetOleSiteList() {
    (void)VekNotImplemented();
    return {};
}

HRESULT VekViewAdapter::AddPlaneListener(VekBaseUnknown* observer) {
    // PlaneChanged needs this interface on each listener, so an object without it is refused on
    // entry and not at the first plane change.
    VekIViewPlaneObserver_var check(observer);
    VEK_ENSURE_HANDLE(check, E_UNEXPECTED);
    return planeObservers_.AddListener(observer);
}

HRESULT VekViewAdapter::RemovePlaneListener(VekBaseUnknown* observer) {
    VEK_ENSURE_POINTER(observer, E_INVALIDARG);
    return planeObservers_.RemoveListener(observer);
}

// Unlike plane listeners, these are passed on without an interface test, and the answer is the
// list's own.
HRESULT VekViewAdapter::AddOperatorsListener(VekBaseUnknown* listener) {
    return operatorsListeners_.AddListener(listener);
}
HRESULT VekViewAdapter::RemoveOperatorsListener(VekBaseUnknown* listener) {
    return operatorsListeners_.RemoveListener(listener);
}

HRESULT VekViewAdapter::NotifyPlaneObservers() {
    PlaneChanged operation(GetOwner());
    return planeObservers_.InvokeClients(&operation, 0);
}

HRESULT VekViewAdapter::SetLock(bool locked) {
    VekIDrwDressUp_var dressUp = GetDressUp();
    VEK_ENSURE(dressUp, "The view has no dress-up", E_FAIL);
    bool was = false;
    (void)VekSpecAttrByName::GetBool(dressUp.get(), LockAttr, was);
    const HRESULT rc = VekSpecAttrByName::SetBool(dressUp.get(), LockAttr, locked);
    // The hook runs only after a successful write and only on a real change: locking a locked view
    // writes the attribute again but calls nothing.
    if (SUCCEEDED(rc) && was != locked) (void)DoAfterLockChange(locked);
    return rc;
}

HRESULT VekViewAdapter::GetLock(bool& locked) {
    locked = false;
    VekIDrwDressUp_var dressUp = GetDressUp();
    if (!dressUp) return S_FALSE;
    const HRESULT rc = VekSpecAttrByName::GetBool(dressUp.get(), LockAttr, locked);
    // Other success codes are folded into S_OK, so S_FALSE keeps a single meaning here: the view
    // has no dress-up.
    return FAILED(rc) ? rc : S_OK;
}
