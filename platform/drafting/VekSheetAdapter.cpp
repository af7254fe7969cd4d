/*
 * Implements a drawing sheet on top of the attributes of its feature: getters and setters read and
 * write them directly, and the lists of views and make-ups are attributes as well. A make-up
 * places a view, and the sheet lists both, each in its own list. AddView carries the main flow: it
 * checks the pair, lists it, adds the update dependency, may make the view current and then
 * reports it, undoing the listing when a later step fails. Small hook methods mark the points
 * where these steps can be varied. View positions count from 1, with 0 for not found.
 */
#include "VekSheetAdapter.h"

#include <cmath>

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekDftReorderToolbox.h"
#include "VekDrwTolerance.h"
#include "VekFeature.h"
#include "VekIMoxViewInSection.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekSheetAdapter, VekMetaClass::KindDataExtension, VekSpecObjectExt::MetaObject(), "DrwSheet",
                 "VekDrafting")
VEK_DEFINE_FROM_UNKNOWN(VekSheetAdapter, VekImplements, VekISheet)

namespace {

constexpr const char* ViewListAttr = VekAttrName::ViewList;
constexpr const char* MakeUpListAttr = "MakeUpList";
constexpr const char* CurrentViewAttr = "CurrentView";
constexpr const char* CommentAttr = "SheetComment";
constexpr const char* ScaleAttr = "SheetScale";
constexpr const char* FrameAttr = "SheetFrame";
constexpr const char* ProjectionAttr = "ProjectionMethod";
constexpr const char* PickModeAttr = "PickMode";
constexpr const char* DetailAttr = VekAttrName::Detail;
// Read from a make-up, not from the sheet; it leads to the view that the make-up places.
// ViewTypeAttr below is read from a view.
constexpr const char* MakeUpViewAttr = "ViewMakeUpView";
constexpr const char* ViewTypeAttr = VekAttrName::ViewType;
// Late type every drafting view derives from.
constexpr const char* ViewLateType = "View";

// Null in gives null out, and a failed search gives null as well, so the make-up getters can pass
// on a missing view without a check.
VekBaseUnknown_var MakeUpOf(VekBaseUnknown* view) {
    if (view == nullptr) return nullptr;
    VekBaseUnknown_var makeUp;
    const HRESULT rc = VekDftModelToolbox::FindMakeup(view, IID_VekBaseUnknown, VekOut(makeUp));
    return SUCCEEDED(rc) ? makeUp : nullptr;
}

}  // namespace

VekUnicodeString VekSheetAdapter::GetComment() {
    VekUnicodeString text;
    (void)VekSpecAttrByName::GetString(GetOwner(), CommentAttr, text);
    return text;
}

double VekSheetAdapter::GetScale() {
    // Starting value for a read whose result is ignored: full size, not zero.
    double scale = 1.0;
    (void)VekSpecAttrByName::GetDouble(GetOwner(), ScaleAttr, scale);
    return scale;
}

VekIDrawing_var VekSheetAdapter::GetDrawing() {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    // A sheet not yet placed under a father has no drawing, which IsCurrent takes as not current.
    if (f == nullptr || f->GetFather() == nullptr) return nullptr;
    return VekIDrawing_var(static_cast<VekBaseObject*>(f->GetFather()));
}

HRESULT VekSheetAdapter::SetAsDetail() { return VekNotImplemented(); }

bool VekSheetAdapter::IsDetail() {
    bool detail = false;
    (void)VekSpecAttrByName::GetBool(GetOwner(), DetailAttr, detail);
    return detail;
}

VekBaseUnknown_var VekSheetAdapter::GetCurrentView() {
    return VekSpecAttrByName::GetFeature(GetOwner(), CurrentViewAttr);
}
VekBaseUnknown_var VekSheetAdapter::GetCurrentViewMakeUp() { return MakeUpOf(GetCurrentView().get()); }

VekBaseUnknown_var VekSheetAdapter::FindViewOfType(int viewType) {
    for (const auto& view : GetViewList()) {
        // Reset for each view so that a type read from one view cannot carry over to the next. The
        // first match in list order is returned.
        int type = -1;
        if (view && SUCCEEDED(VekSpecAttrByName::GetInt(view.get(), ViewTypeAttr, type)) && type == viewType)
            return view;
    }
    return nullptr;
}

VekBaseUnknown_var VekSheetAdapter::GetBackgroundView() { return FindViewOfType(BackgroundViewType); }
VekBaseUnknown_var VekSheetAdapter::GetBackgroundViewMakeUp() { return MakeUpOf(GetBackgroundView().get()); }
VekBaseUnknown_var VekSheetAdapter::GetMainView() { return FindViewOfType(MainViewType); }
VekBaseUnknown_var VekSheetAdapter::GetMainViewMakeUp() { return MakeUpOf(GetMainView().get()); }

VekListValVekBaseUnknown_var VekSheetAdapter::GetViewList() {
    return VekSpecAttrByName::GetList(GetOwner(), ViewListAttr);
}

bool VekSheetAdapter::GetSheetFrame() {
    bool shown = false;
    (void)VekSpecAttrByName::GetBool(GetOwner(), FrameAttr, shown);
    return shown;
}

HRESULT VekSheetAdapter::SetSheetFrame(bool shown) { return VekSpecAttrByName::SetBool(GetOwner(), FrameAttr, shown); }

VekListValVekBaseUnknown_var VekSheetAdapter::GetListGenDimStorage() {
    (void)VekNotImplemented();
    return {};
}

HRESULT VekSheetAdapter::SetComment(const VekUnicodeString& comment) {
    return VekSpecAttrByName::SetString(GetOwner(), CommentAttr, comment);
}

HRESULT VekSheetAdapter::SetScale(double scale) {
    double low = 0.0, high = 0.0;
    (void)GetDrwTolerance(6, low);
    (void)GetDrwTolerance(7, high);
    // Both bounds are included. They are read anew at each call from tolerances 6 and 7, and the
    // finiteness test turns away NaN and infinity.
    VEK_ENSURE(std::isfinite(scale) && scale >= low && scale <= high, "Sheet scale out of bounds", E_INVALIDARG);
    return VekSpecAttrByName::SetDouble(GetOwner(), ScaleAttr, scale);
}

// The unnamed first parameter only selects this overload, since a view and a make-up have the same
// pointer type. The make-up is resolved to its view, and from there both overloads share
// MakeCurrent.
HRESULT VekSheetAdapter::SetCurrentView(VekByMakeUp, VekBaseUnknown* makeUp) {
    if (FAILED(AcceptViewObject(makeUp))) return E_INVALIDARG;
    VekBaseUnknown_var view = VekSpecAttrByName::GetFeature(makeUp, MakeUpViewAttr);
    VEK_ENSURE(view, "The make-up places no view", E_INVALIDARG);
    return MakeCurrent(view.get());
}

HRESULT VekSheetAdapter::SetCurrentView(VekBaseUnknown* view) {
    if (FAILED(AcceptViewObject(view))) return E_INVALIDARG;
    return MakeCurrent(view);
}

HRESULT VekSheetAdapter::MakeCurrent(VekBaseUnknown* view) {
    // The list is searched for the implementation object, so the caller may pass any interface
    // pointer of the view. The check comes before the hook, so a custom way of setting the current
    // view also gets only views of this sheet.
    VEK_ENSURE(GetViewList().Locate(VekBaseUnknown_var(view->GetImpl())) != 0, "The view is not a view of this sheet",
               E_INVALIDARG);
    // Success means the hook has set the current view itself. A failure is not passed on; it just
    // selects the standard way below.
    if (SUCCEEDED(DoSetCurrentViewCustom())) return S_OK;
    int index = 0;
    const HRESULT rc = DoGetViewToSetAsCurrentIndex(view, index);
    if (FAILED(rc)) return rc;
    const VekListValVekBaseUnknown_var views = GetViewList();
    // The index comes from a hook, so it is checked against the list before use: with three views,
    // 1 to 3 are accepted.
    VEK_ENSURE_INT(index >= 1 && index <= views.Size(), index, "No view at the index given", E_FAIL);
    return VekSpecAttrByName::SetFeature(GetOwner(), CurrentViewAttr, views[index].get());
}

HRESULT VekSheetAdapter::SetPickMode(int mode) { return VekSpecAttrByName::SetInt(GetOwner(), PickModeAttr, mode); }

int VekSheetAdapter::GetPickMode() {
    int mode = 0;
    (void)VekSpecAttrByName::GetInt(GetOwner(), PickModeAttr, mode);
    return mode;
}

HRESULT VekSheetAdapter::AddGenDimStorage(VekBaseUnknown_var) { return VekNotImplemented(); }
HRESULT VekSheetAdapter::RemoveGenDimStorage(VekBaseUnknown*) { return VekNotImplemented(); }

// The order matters: the checks come first, while nothing has changed, then the listing, then the
// steps that need a listed view. A flag of 0 also makes the new view current.
HRESULT VekSheetAdapter::AddView(VekBaseUnknown* makeUp, int flag) {
    if (FAILED(AcceptViewObject(makeUp))) return E_INVALIDARG;
    VekFeature* self = VekFeature::FromUnknown(GetOwner());
    VekFeature* placing = VekFeature::FromUnknown(makeUp);
    // Having the attribute is what marks an object as a make-up here; whether it holds a view is
    // tested next.
    VEK_ENSURE(self != nullptr && placing != nullptr && VekSpecAttrByName::Has(makeUp, MakeUpViewAttr),
               "The object is not a view make-up", E_INVALIDARG);
    int isNull = 0;
    VekBaseUnknown_var view = VekSpecAttrByName::GetFeature(makeUp, MakeUpViewAttr);
    VEK_ENSURE(SUCCEEDED(TestNullHandle(view, isNull)) && !isNull, "The make-up places no view", E_INVALIDARG);
    VekFeature* placed = VekFeature::FromUnknown(view.get());
    VekISpecObject_var spec(view);
    VEK_ENSURE(placed != nullptr && spec && spec->IsAKindOfType(ViewLateType), "The make-up's view is not a view",
               E_INVALIDARG);
    // Sheet, view and make-up must share one document, and neither of the two added may have a
    // father yet.
    VEK_ENSURE(placed->GetDocument() == self->GetDocument() && placing->GetDocument() == self->GetDocument() &&
                   placed->GetFather() == nullptr && placing->GetFather() == nullptr,
               "The view already belongs elsewhere", E_INVALIDARG);
    // One main view and one background view per sheet: a second would make GetMainView or GetBackgroundView
    // answer one of two at random.
    int viewType = -1;
    // Only these two types are limited to one per sheet. Views of other types, or without a
    // readable type, may be added repeatedly.
    const bool fixedType = SUCCEEDED(VekSpecAttrByName::GetInt(view.get(), ViewTypeAttr, viewType)) &&
                           (viewType == MainViewType || viewType == BackgroundViewType);
    VEK_ENSURE_INT(!fixedType || !FindViewOfType(viewType), viewType, "The sheet has a view of this type already",
                   E_INVALIDARG);
    // A refusal here returns directly, as there is no listing to take back yet.
    HRESULT rc = OnBeforeViewAdded();
    if (FAILED(rc)) return rc;
    // A hook that fails once the view is listed takes it back: the sheet is left as it was found. The view and its
    // make-up were appended, so they go from the end of their lists: no copy of a sheet's lists per view added.
    const VekBaseUnknown_var currentBefore = GetCurrentView();
    // Hands back the failure it was given, so a caller can undo and return in one statement. The
    // former current view is restored too, because OnViewAdded may still fail after MakeCurrent
    // has moved it.
    auto takeBack = [&](HRESULT failure) {
        if (FAILED(VekSpecAttrByName::Remove(GetOwner(), ViewListAttr, view.get())) ||
            FAILED(VekSpecAttrByName::Remove(GetOwner(), MakeUpListAttr, makeUp)) ||
            FAILED(VekSpecAttrByName::SetFeature(GetOwner(), CurrentViewAttr, currentBefore.get())))
            VEK_ASSERT_BOOL("");
        return failure;
    };
    // A successful hook has done the listing itself; otherwise the view and its make-up are
    // appended here, one to each list.
    if (FAILED(DoAddViewCustom())) {
        rc = VekSpecAttrByName::Append(GetOwner(), ViewListAttr, view.get());
        if (SUCCEEDED(rc)) rc = VekSpecAttrByName::Append(GetOwner(), MakeUpListAttr, makeUp);
        VEK_ENSURE_TRUE(SUCCEEDED(rc), "", takeBack(rc));
    }
    rc = AddViewUpdateDependency(view.get());
    if (FAILED(rc)) {
        // A section sub-view has no update node of its own: it is placed all the same, the refusal logged.
        if (!VekIMoxViewInSection_var(view)) return takeBack(rc);
        VEK_ASSERT_MSG("Sub-view added without update dependency");
    }
    (void)OnAfterViewListed();
    // This has to follow the listing, since MakeCurrent refuses a view that the sheet's list does
    // not hold.
    if (flag == 0) {
        rc = MakeCurrent(view.get());
        if (FAILED(rc)) return takeBack(rc);
    }
    // Called last, so the hook finds the view listed and, with flag 0, already current. A success
    // code other than S_OK reaches the caller unchanged.
    rc = OnViewAdded(view, VekBaseUnknown_var(makeUp->GetImpl()));
    return FAILED(rc) ? takeBack(rc) : rc;
}

HRESULT VekSheetAdapter::AddView(VekBaseUnknown*, double, double) { return VekNotImplemented(); }
HRESULT VekSheetAdapter::ValidateViewOrder(VekListValVekBaseUnknown_var& views) {
    return VekDftReorderToolbox::ValidateViewOrder(this, views);
}

HRESULT VekSheetAdapter::ReorderViews(const VekListValVekBaseUnknown_var& views) {
    VekListValVekBaseUnknown_var proposed;
    // Works on a copy of the caller's list, reduced to implementation objects as MakeCurrent's
    // search expects. An empty entry stays in as an empty one, so the check gets to see it.
    for (const VekBaseUnknown_var& view : views) proposed.Append(VekBaseUnknown_var(view ? view->GetImpl() : nullptr));
    // The sheet's own check decides; the list the check saw is the one written.
    const HRESULT rc = ValidateViewOrder(proposed);
    if (FAILED(rc)) return rc;
    // Only the order of the views is written; MakeUpList is left alone.
    return VekSpecAttrByName::SetList(GetOwner(), ViewListAttr, proposed);
}
HRESULT VekSheetAdapter::DuplicatePropertiesFrom(VekISheet*) { return VekNotImplemented(); }
HRESULT VekSheetAdapter::IsUpdated() { return VekNotImplemented(); }
HRESULT VekSheetAdapter::UpdateStatus() { return VekNotImplemented(); }

bool VekSheetAdapter::IsCurrent() {
    VekIDrawing_var drawing = GetDrawing();
    if (!drawing) return false;
    VekISheet_var current = drawing->GetCurrentSheet();
    // Compared with VekIsEqual because the drawing returns a VekISheet pointer while the owner is
    // held through another type.
    return current && VekIsEqual(current.get(), GetOwner());
}

HRESULT VekSheetAdapter::GetFramePoints(VekListOfDouble&) { return VekNotImplemented(); }

VekBaseUnknown_var VekSheetAdapter::GetFormat() {
    (void)VekNotImplemented();
    return nullptr;
}

HRESULT VekSheetAdapter::SetFormat(VekBaseUnknown_var) { return VekNotImplemented(); }

int VekSheetAdapter::GetProjectionMethod() {
    int method = 0;
    (void)VekSpecAttrByName::GetInt(GetOwner(), ProjectionAttr, method);
    return method;
}

HRESULT VekSheetAdapter::SetProjectionMethod(int method) {
    // First-angle (0) and third-angle (1) projection only.
    VEK_ENSURE_INT(method == 0 || method == 1, method, "Unknown projection method", E_INVALIDARG);
    return VekSpecAttrByName::SetInt(GetOwner(), ProjectionAttr, method);
}

HRESULT VekSheetAdapter::AddViewsListener(VekBaseUnknown* listener) { return viewsObservable_.AddListener(listener); }
HRESULT VekSheetAdapter::RemoveViewsListener(VekBaseUnknown* listener) {
    return viewsObservable_.RemoveListener(listener);
}

// S_FALSE says the object was accepted but nothing was done for it here.
HRESULT VekSheetAdapter::OnRemoveView(VekBaseUnknown* object, int) { return object ? S_FALSE : E_INVALIDARG; }
HRESULT VekSheetAdapter::DoAddViewCustom() { return E_FAIL; }
HRESULT VekSheetAdapter::AddViewUpdateDependency(VekBaseUnknown*) { return S_OK; }

HRESULT VekSheetAdapter::TestNullHandle(VekBaseUnknown_var object, int& isNull) {
    // Writes only the null case, so the caller must set isNull to 0 beforehand, as AddView does.
    if (!object) isNull = 1;
    return S_OK;
}

HRESULT VekSheetAdapter::AcceptViewObject(VekBaseUnknown* object) {
    // Null is the one thing refused here; AddView and SetCurrentView report any refusal as
    // E_INVALIDARG.
    VEK_ENSURE_POINTER(object, E_UNEXPECTED);
    return S_OK;
}

HRESULT VekSheetAdapter::OnBeforeViewAdded() { return S_OK; }
HRESULT VekSheetAdapter::OnAfterViewListed() { return S_OK; }
// The failure code means "not handled" and sends MakeCurrent on to the index hook and the
// attribute.
HRESULT VekSheetAdapter::DoSetCurrentViewCustom() { return E_FAIL; }

HRESULT VekSheetAdapter::DoGetViewToSetAsCurrentIndex(VekBaseUnknown* view, int& index) {
    // Set first, so a failed call leaves 0 and never an old position.
    index = 0;
    if (view == nullptr) return E_INVALIDARG;
    index = GetViewList().Locate(VekBaseUnknown_var(view->GetImpl()));
    return index ? S_OK : E_FAIL;
}

HRESULT VekSheetAdapter::OnViewAdded(VekBaseUnknown_var, VekBaseUnknown_var) { return S_OK; }

bool VekSheetAdapter::IsNotBeingRemoved() {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    // An owner that is no feature counts as not being removed.
    return f == nullptr || !f->IsBeingRemoved();
}

HRESULT VekSheetAdapter::OnRemoveChild(VekISpecObject* child, int) {
    if (child == nullptr) return E_INVALIDARG;
    // Views, sub-views, sets and sections go through the hook; make-ups simply leave their list.
    if (VekSpecAttrByName::Holds(GetOwner(), MakeUpListAttr, child)) return S_FALSE;
    // The hook gets 0 whatever number came in, and its answer becomes the answer for the child.
    return OnRemoveView(child, 0);
}
