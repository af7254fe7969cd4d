/*
 * Builds a new view for a view set and ties it into the model, undoing its work when a step fails.
 * A creation makes the feature with InstantiateNewView, queries the caller's interface with
 * HandOut, writes type, plane and naming strategy, and calls AddViewToSet last. That order
 * matters: AddViewToSet takes back its own list entry and make-up, so after a failure its caller
 * only has to run DiscardNewView. What the methods share is the owner feature, whose attributes
 * hold the view list and the naming strategy.
 */
#include "VekViewSetMoxAdapter.h"

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekIDftViewMakeUp.h"
#include "VekIGenerSpec.h"
#include "VekIMoxView.h"
#include "VekISheet.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekViewMoxBasicCreationToolbox.h"
#include "VekViewSetManagerAdapter.h"

namespace {

// Gives -1 for a type outside the three listed. SetRelatedViewPlane accepts only results above 0,
// so such a callout ends in E_FAIL.
int ViewTypeOfCallout(VekMoxBasicCallout::VekMoxBasicCalloutType type) {
    switch (type) {
        case VekMoxBasicCallout::CalloutTypeAuxiliary: return 7;
        case VekMoxBasicCallout::CalloutTypeSection: return 9;
        case VekMoxBasicCallout::CalloutTypeSectionCut: return 10;
        default: return -1;
    }
}

}  // namespace

HRESULT VekViewSetMoxAdapter::HandOut(VekIView* view, const VekIID& iid, void** out) {
    *out = nullptr;
    // DiscardNewView releases whatever non-null pointer it finds in out, so a failed query must
    // leave null there and not a leftover value.
    if (FAILED(view->QueryInterface(iid, out))) {
        *out = nullptr;
        return E_FAIL;
    }
    return S_OK;
}

// Usable at any stage of a creation: a null out, an out not yet filled and a null view are each
// passed over. The handed-out reference is released before the feature is deleted.
void VekViewSetMoxAdapter::DiscardNewView(VekIView* view, void** out) {
    if (out != nullptr && *out != nullptr) {
        static_cast<VekBaseUnknown*>(*out)->Release();
        *out = nullptr;
    }
    if (view == nullptr) return;
    if (FAILED(VekDftModelToolbox::DeleteSpec(view))) VEK_ASSERT_MSG("Internal error");
}

VekIView_var VekViewSetMoxAdapter::InstantiateNewView() {
    VekIView_var created;
    const HRESULT rc = CreateView(VekOut<VekIView>(created));
    VEK_ENSURE(SUCCEEDED(rc) && created, "Unable to instanciate a View.", nullptr);
    return created;
}

// Runs its steps through one rc, each only if the one before succeeded, so a failure after the
// view exists reaches the single cleanup below. A failed plane step comes back as E_FAIL, while
// the code of AddViewToSet is passed on, such as E_UNEXPECTED for a set without a sheet.
HRESULT VekViewSetMoxAdapter::DoAddRelatedView(VekIView* reference, VekMoxBasicCallout callout, const VekIID& iid,
                                               void** view) {
    VEK_ENSURE_POINTER(reference, E_UNEXPECTED);
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    *view = nullptr;
    VekIView_var created = InstantiateNewView();
    if (!created) return E_FAIL;
    HRESULT rc = HandOut(created.get(), iid, view);
    if (SUCCEEDED(rc) && FAILED(SetRelatedViewPlane(created.get(), reference, callout))) rc = E_FAIL;
    if (SUCCEEDED(rc)) rc = AddViewToSet(created.get());
    if (FAILED(rc)) {
        DiscardNewView(created.get(), view);
        VEK_ASSERT_MSG("Unable to add a related View.");
        return rc;
    }
    return S_OK;
}

// Computes the plane and looks up the type before it writes anything, so a callout that fails
// either step leaves the view's properties untouched. The VekIMoxView query only tests that the
// feature answers to that interface.
HRESULT VekViewSetMoxAdapter::SetRelatedViewPlane(VekIView* newView, VekIView* reference,
                                                  const VekMoxBasicCallout& callout) {
    VekIMoxView_var marker(newView);
    VEK_ENSURE_HANDLE(marker, E_FAIL);
    VekMathPlane plane;
    VEK_ENSURE_SUCCESS(ComputeRelatedViewPlane(reference, callout, plane), "Unable to compute the new view plane.",
                       E_FAIL);
    const int viewType = ViewTypeOfCallout(callout.GetCalloutType());
    VEK_ENSURE(viewType > 0, "Unknown callout type.", E_FAIL);
    VEK_ENSURE_SUCCESS(SetViewProperties(newView, viewType, plane), "Unable to set the related view properties.",
                       E_FAIL);
    return S_OK;
}

HRESULT VekViewSetMoxAdapter::GetViewsInSet(VekListValVekISpecObject_var& views) {
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekISpecAttrKey* key = VekKeySetPellwise::GetKeyViewSetMoxViewsInSet();
    VEK_ENSURE_POINTER(key, E_UNEXPECTED);
    VEK_ENSURE_SUCCESS(ReadFeatureList(GetOwner(), key, views), "Unable to retrieve the ViewsInSet list.", E_FAIL);
    return S_OK;
}

HRESULT VekViewSetMoxAdapter::CreateView(VekIView** view) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    *view = nullptr;
    VekISpecObject_var set(GetOwner());
    VekIContainer_var container = set ? set->GetFeatContainer() : nullptr;
    // The result is written through a cast to void**, so the IID passed here must stay the one of
    // VekIView.
    VEK_ENSURE(container &&
                   SUCCEEDED(VekViewMoxBasicCreationToolbox::CreateView(container.get(), IID_VekIView,
                                                                        reinterpret_cast<void**>(view))) &&
                   *view != nullptr,
               "Unable to instanciate a ViewMox.", E_FAIL);
    return S_OK;
}

HRESULT VekViewSetMoxAdapter::AddViewToSet(VekIView* view) {
    VekISpecObject_var viewSpec(view);
    VEK_ENSURE_HANDLE(viewSpec, E_UNEXPECTED);
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    (void)access->SetSpecObject(VekKeySetPellwise::GetKeyViewSetMoxViewsInSet(), viewSpec.get(), 0);

    VekISpecObject_var set(GetOwner());
    // A sheet found here also proves that set is not null, which the make-up creation below relies
    // on. The view is already listed by now, so this exit has to remove the entry too.
    VekISheet_var sheet(set ? set->GetFather() : nullptr);
    if (!sheet) {
        RemoveFromSet(view);
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    VekISpecAttrAccess_var makeUpAccess;
    HRESULT rc = VekViewMoxBasicCreationToolbox::CreateViewMakeUp(set->GetFeatContainer().get(), IID_VekISpecAttrAccess,
                                                                  VekOut(makeUpAccess));
    if (FAILED(rc) || !makeUpAccess) {
        rc = E_FAIL;
        VEK_ASSERT_MSG("Unable to instanciate a ViewMU.");
    } else if (!VekIDftViewMakeUp_var(makeUpAccess)) {
        rc = E_FAIL;
        VEK_ASSERT_MSG("Unable to retrieve interface VekIDftViewMakeUp.");
    } else {
        (void)makeUpAccess->SetSpecObject(VekKeySetPellwise::GetKeyViewMakeUpView(), viewSpec.get());
        // The make-up already points at the view when the sheet receives it.
        rc = sheet->AddView(makeUpAccess.get(), 1);
        if (FAILED(rc)) VEK_ASSERT_MSG("Unable to add the ViewMU to the Sheet.");
    }
    // Shared exit for the make-up failures: the list entry goes first, then the make-up, which may
    // be null when its creation was what failed.
    if (FAILED(rc)) {
        VEK_ASSERT_MSG("Unable to add the View to the Set.");
        RemoveFromSet(view);
        if (makeUpAccess) (void)VekDftModelToolbox::DeleteSpec(makeUpAccess.get());
        return E_FAIL;
    }
    return S_OK;
}

// Searches from the end because AddViewToSet appends: with [A, B, V] it finds V at position 3 on
// the first step. It stops after one removal, so an earlier entry for the same view would stay.
// GetImpl is compared because two interface pointers to one object may differ.
void VekViewSetMoxAdapter::RemoveFromSet(VekBaseUnknown* view) {
    VekISpecAttrAccess_var access(GetOwner());
    if (!access || view == nullptr) return;
    VekISpecAttrKey* key = VekKeySetPellwise::GetKeyViewSetMoxViewsInSet();
    int size = 0;
    (void)access->GetListSize(key, size);
    for (int pos = size; pos >= 1; --pos) {
        VekISpecObject_var entry;
        (void)access->GetSpecObject(key, VekOut<VekISpecObject>(entry), pos);
        if (entry && entry->GetImpl() == view->GetImpl()) {
            (void)access->RemoveValue(key, pos);
            return;
        }
    }
}

HRESULT VekViewSetMoxAdapter::ComputeRelatedViewPlane(VekIView* reference, const VekMoxBasicCallout& callout,
                                                      VekMathPlane& plane) {
    VekMathPlane base;
    VEK_ENSURE_SUCCESS(GetViewPlane(VekBaseUnknown_var(reference), base), "Unable to retrieve the ref view plane.",
                       E_FAIL);
    const VekMathVector normal = base.GetNormal();
    double sx = 0.0, sy = 0.0, ex = 0.0, ey = 0.0;
    callout.GetStartPoint(sx, sy);
    callout.GetEndPoint(ex, ey);
    // Foot of the perpendicular from the 2D origin to the callout line.
    const double wx = ex - sx, wy = ey - sy;
    // Worked example: a callout from (1, 2) to (5, 2) gives w = (4, 0), length2 = 16 and t = -(1*4
    // + 2*0)/16 = -0.25, so the foot is (1 - 1, 2 + 0) = (0, 2).
    const double length2 = wx * wx + wy * wy;
    // A callout of zero length would divide by zero; t = 0 then puts the origin at the start
    // point, and the second direction becomes a zero vector.
    const double t = length2 > 0.0 ? -(sx * wx + sy * wy) / length2 : 0.0;
    const VekMathPoint origin = base.EvalPoint(sx + t * wx, sy + t * wy);
    // For the callout from (1, 2) to (5, 2), orientation 0 turns the in-plane direction (4, 0)
    // into (-4, 0); other values keep it. The vector is passed on with the callout's length, not
    // normalised here.
    const double sign = callout.GetOrient() != 0 ? 1.0 : -1.0;
    const VekMathVector second = (base.EvalPoint(ex, ey) - base.EvalPoint(sx, sy)) * sign;
    plane = VekMathPlane(origin, -normal, second);
    return S_OK;
}

HRESULT VekViewSetMoxAdapter::GetViewPlane(VekBaseUnknown_var view, VekMathPlane& plane) {
    VekIGenerSpec_var generative(view);
    VEK_ENSURE_HANDLE(generative, E_UNEXPECTED);
    return generative->GetPlane(plane);
}

// Type and plane are required and fail the call; the naming strategy is optional and ends in S_OK
// even when it is not copied. The cast to unsigned lets one comparison refuse negative values too:
// -1 becomes a huge number, well above 1.
HRESULT VekViewSetMoxAdapter::SetViewProperties(VekIView* view, int viewType, const VekMathPlane& plane) {
    VEK_ENSURE_SUCCESS(VekViewMoxBasicCreationToolbox::SetViewType(view, viewType), "Failed to set view type ", E_FAIL);
    VekIGenerSpec_var generative(view);
    VEK_ENSURE_HANDLE(generative, E_UNEXPECTED);
    // A plane the sketch refuses (a degenerate callout) would leave the view on a plane nobody asked for.
    VEK_ENSURE_SUCCESS(generative->SetPlane(plane), "Unable to set the view plane.", E_FAIL);
    VekISpecAttrAccess_var setAccess(GetOwner());
    VekISpecAttrAccess_var viewAccess(view);
    VEK_ENSURE_HANDLE(setAccess, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(viewAccess, E_UNEXPECTED);
    int strategy = 0;
    // A set made for another set's view carries no strategy: its views name as 0.
    if (setAccess->GetInteger(VekKeySetPellwise::GetKeyViewSetMoxNamingStrategy(), strategy) != S_OK) return S_OK;
    // Copied, such a value would be logged at every naming of the view.
    VEK_ENSURE(static_cast<unsigned>(strategy) <= 1u, "Unknown naming strategy.", S_OK);
    (void)viewAccess->SetInteger(VekKeySetPellwise::GetKeyViewMoxNamingStrategy(), strategy);
    return S_OK;
}

HRESULT VekViewSetMoxAdapter::ReadFeatureList(VekBaseUnknown* feature, VekISpecAttrKey* key,
                                              VekListValVekISpecObject_var& list) {
    // A set reads its lists exactly as its sheet's manager does.
    return VekViewSetManagerAdapter::ReadListAttribute(feature, key, list);
}
