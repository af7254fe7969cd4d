/*
 * Changes the plane of a view and then refreshes what depends on it. The code first asks whether
 * the view is associative: such a view is flipped by switching its association mode, while an
 * isolated one gets new axis data in its sketch. For an isolated view the subset children are then
 * marked as not up to date, and both public changers finish by setting the positioning link to the
 * reference view again. Failures in that follow-up work do not reach the caller, whose answer is
 * about the plane change alone.
 */
#include "VekMoxViewPlaneToolbox.h"

#include "VekAssert.h"
#include "VekIDbiViewPositioningLink.h"
#include "VekIDescendants.h"
#include "VekIMoxView.h"
#include "VekISketch.h"
#include "VekMoxViewsAssociationToolbox.h"

HRESULT VekMoxViewPlaneToolbox::InverseViewPlaneX(VekBaseUnknown* view) {
    VekIMoxView_var moxView(view);
    VEK_ENSURE_HANDLE(moxView, E_UNEXPECTED);
    // Stays E_FAIL on each path that completes no change, so a failed query or an unknown mode is
    // reported without an early return and the link refresh below still runs.
    HRESULT result = E_FAIL;
    const HRESULT associative = VekMoxViewsAssociationToolbox::IsAssociativeView(moxView.get());
    if (FAILED(associative)) {
        VEK_ASSERT_BOOL("IsAssociativeView failed");
    } else if (associative == S_OK) {
        VekMoxViewsAssociationToolbox::VekMoxAssocMode mode = VekMoxViewsAssociationToolbox::AssocModeDirect;
        if (FAILED(VekMoxViewsAssociationToolbox::GetViewAssocMode(moxView.get(), mode))) {
            VEK_ASSERT_MSG("Could not get view mode");
        } else if (mode == VekMoxViewsAssociationToolbox::AssocModeDirect) {
            result = VekMoxViewsAssociationToolbox::SetViewAssocMode(moxView.get(),
                                                                     VekMoxViewsAssociationToolbox::AssocModeReversed);
        } else if (mode == VekMoxViewsAssociationToolbox::AssocModeReversed) {
            result = VekMoxViewsAssociationToolbox::SetViewAssocMode(moxView.get(),
                                                                     VekMoxViewsAssociationToolbox::AssocModeDirect);
        } else {
            VEK_ASSERT_MSG("unknown mode for viewMox");
        }
    } else if (associative == S_FALSE) {
        VekISketch_var sketch(view);
        VEK_ENSURE_HANDLE(sketch, E_UNEXPECTED);
        double origin[3], first[3], second[3];
        if (FAILED(sketch->GetAxisData(origin, first, second))) {
            VEK_ASSERT_MSG("get axis data failed");
        } else {
            // Origin and second direction go back as they were read. With first (1,0,0) and second
            // (0,1,0), first becomes (-1,0,0) and their cross product turns from (0,0,1) to
            // (0,0,-1), so the normal is reversed too.
            for (double& c : first) c = -c;
            if (FAILED(sketch->SetAxisData(origin, first, second)))
                VEK_ASSERT_MSG("set axis data failed");
            else
                result = S_OK;
        }
        (void)PropagateNotUpToDateStatus(view);
    }
    (void)UpdateViewLink(VekBaseUnknown_var(view));
    return result;
}

HRESULT VekMoxViewPlaneToolbox::SetAxisDataForIsolatedView(VekBaseUnknown* view, const VekMathPoint& origin,
                                                           const VekMathVector& firstDirection,
                                                           const VekMathVector& secondDirection) {
    VekIMoxView_var moxView(view);
    VEK_ENSURE_HANDLE(moxView, E_UNEXPECTED);
    VekISketch_var sketch(view);
    VEK_ENSURE_HANDLE(sketch, E_UNEXPECTED);
    const HRESULT associative = VekMoxViewsAssociationToolbox::IsAssociativeView(moxView.get());
    if (FAILED(associative)) VEK_ASSERT_BOOL("IsAssociativeView failed");
    // A failed query ends here as well, because a failure code is not S_FALSE; the sketch is still
    // untouched at this point.
    VEK_ENSURE(associative == S_FALSE, "Input view should be isolated", E_FAIL);
    double o[3], d1[3], d2[3];
    origin.GetCoord(o[0], o[1], o[2]);
    firstDirection.GetCoord(d1[0], d1[1], d1[2]);
    secondDirection.GetCoord(d2[0], d2[1], d2[2]);
    VEK_ENSURE(SUCCEEDED(sketch->SetAxisData(o, d1, d2)), "set axis data failed", E_FAIL);
    (void)PropagateNotUpToDateStatus(view);
    (void)UpdateViewLink(VekBaseUnknown_var(view));
    return S_OK;
}

HRESULT VekMoxViewPlaneToolbox::PropagateNotUpToDateStatus(VekBaseUnknown* view) {
    VekIMoxView_var moxView(view);
    VEK_ENSURE_HANDLE(moxView, E_UNEXPECTED);
    VekIDescendants_var descendants(view);
    VEK_ENSURE_HANDLE(descendants, E_UNEXPECTED);
    VekListValVekISpecObject_var subsets;
    (void)descendants->GetAllChildren("VekIZandorSubsetDataManager", subsets);
    // The children are only flagged here, not recomputed; an empty list leaves nothing to do and
    // still answers S_OK.
    for (const VekISpecObject_var& subset : subsets)
        if (subset) subset->SetUpToDate(false);
    return S_OK;
}

HRESULT VekMoxViewPlaneToolbox::UpdateViewLink(const VekBaseUnknown_var& view) {
    VEK_ENSURE_HANDLE(view, E_UNEXPECTED);
    VekIDbiViewPositioningLink_var link(view);
    VEK_ENSURE_HANDLE(link, E_UNEXPECTED);
    bool aligned = true;
    (void)link->IsAlignedWithReferenceView(aligned);
    VekBaseUnknown_var reference;
    // No reference view, a reference that cannot be read and a view that is not aligned all count
    // as nothing to refresh, not as errors.
    if (FAILED(link->GetReferenceView(reference)) || !reference || !aligned) return S_OK;
    int orientMode = 0, positionMode = 0;
    // Both modes must be read before SetReferenceView, which is given only the position mode; read
    // later, the orientation mode might no longer be the view's own.
    VEK_ENSURE_TRUE(SUCCEEDED(link->GetOrientLinkMode(orientMode)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(link->GetPositionLinkMode(positionMode)), "", E_UNEXPECTED);
    // The platform's link is set with its position mode; the orientation mode is given back right after.
    VEK_ENSURE_TRUE(SUCCEEDED(link->SetReferenceView(reference.get(), positionMode)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(link->ChangeOrientLinkMode(orientMode)), "", E_UNEXPECTED);
    return S_OK;
}
