/*
 * Creates layout views on a sheet. Primary, plane-based and copied views each get a new view set,
 * which is deleted again when the view cannot be made; related, auxiliary and section views join
 * the set or section that holds their reference view. The view is then placed, given the sheet's
 * scale and finally subscribed: failures to place or scale are only asserted, while a failed
 * subscription fails the call. Auxiliary and section calls share CreateCalloutViewMox, which can
 * also build a profile sketch and then leaves the requested position unused.
 */
#include "VekMoxViewsCreationToolbox.h"

#include <cmath>

#include "VekAssert.h"
#include "VekDbiFeatPropertiesServices.h"
#include "VekDbiProtectedServices.h"
#include "VekDbiViewBoxToolbox.h"
#include "VekDftModelToolbox.h"
#include "VekDrwCoordConverter.h"
#include "VekDrwTolerance.h"
#include "VekIADrawingView.h"
#include "VekIDftViewMakeUp.h"
#include "VekIDrwSubscriber.h"
#include "VekIMox3DPlaneSupportUpdate.h"
#include "VekIMoxAuxiliarySectionAssocManager.h"
#include "VekIMoxAuxiliarySectionUpdate.h"
#include "VekIMoxSectionAssocParameter.h"
#include "VekIMoxViewInSection.h"
#include "VekIMoxViewInSet.h"
#include "VekISketch.h"
#include "VekISketchFactory.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecAttrKey.h"
#include "VekIViewSet.h"
#include "VekIViewSetManager.h"
#include "VekIViewSetMox.h"
#include "VekMathLine2D.h"
#include "VekMathPlane.h"
#include "VekMoxAuxiliarySectionUpdateOperation.h"
#include "VekSharedNames.h"

namespace {

constexpr double Pi = 3.14159265358979323846;
// Bit n set means that view type n may be created from a plane: 0x10680 has bits 7, 9, 10 and 16
// set.
constexpr unsigned PlaneViewTypes = 0x10680u;
constexpr int ProfileViewSketchCode = 6;

// Releases what the out object holds.
void ClearOut(VekBaseUnknown** view) {
    if (view != nullptr && *view != nullptr) {
        (*view)->Release();
        *view = nullptr;
    }
}

// The toolbox's own copy of a callout, of the type of the view it asks for.
VekMoxBasicCallout Retyped(const VekMoxBasicCallout& callout, VekMoxBasicCallout::VekMoxBasicCalloutType type) {
    // Points and orientation are taken over; whatever type the caller gave its callout is ignored.
    double sx = 0.0, sy = 0.0, ex = 0.0, ey = 0.0;
    callout.GetStartPoint(sx, sy);
    callout.GetEndPoint(ex, ey);
    return VekMoxBasicCallout(sx, sy, ex, ey, callout.GetOrient(), type);
}

}  // namespace

// For sets the calling method has just created. Related and callout views go into a set that
// already holds the reference view, so those paths must not call this when they fail. A null set
// is accepted.
void VekMoxViewsCreationToolbox::DiscardSet(VekBaseUnknown* set) {
    // A set with no view would stand on the sheet as a corrupted, empty set.
    if (set != nullptr && FAILED(VekDftModelToolbox::DeleteSpec(set))) VEK_ASSERT_MSG("Internal error");
}

// From the moment the set exists, each failing exit before the view is made discards it. The box
// is given to the set before the primary view is added, so the view is created in a set that
// already has its box.
HRESULT VekMoxViewsCreationToolbox::CreatePrimaryViewMox(VekIMoxSheet* sheet, VekIDbiViewBox* viewBox,
                                                         const double* position, const VekIID& iid,
                                                         VekBaseUnknown** view) {
    VEK_ENSURE_POINTER(sheet && view && viewBox && position, E_UNEXPECTED);
    *view = nullptr;
    VekIViewSetManager_var manager(sheet);
    VEK_ENSURE_HANDLE(manager, E_UNEXPECTED);
    VekIViewSet_var set;
    (void)manager->CreateViewSet(VekIViewSet::ClassId(), VekOut(set));
    VEK_ENSURE_HANDLE(set, E_UNEXPECTED);
    VekIViewSetMox_var setMox(set);
    if (!setMox) {
        VEK_ASSERT_NULL_HANDLER();
        DiscardSet(set.get());
        return E_UNEXPECTED;
    }
    VekDbiViewBox box;
    if (FAILED(VekDbiViewBoxToolbox::ExtractViewBox(viewBox, box)) || FAILED(setMox->SetViewBox(box))) {
        VEK_ASSERT_BOOL("");
        DiscardSet(set.get());
        return E_UNEXPECTED;
    }
    // Success with a null view counts as failure too, since FinishView would have nothing to work
    // on.
    if (FAILED(set->AddPrimaryView(iid, reinterpret_cast<void**>(view))) || *view == nullptr) {
        ClearOut(view);
        VEK_ASSERT_MSG("Unable to create a Primary View.");
        DiscardSet(set.get());
        return E_FAIL;
    }
    return FinishView(*view, position, true);
}

HRESULT VekMoxViewsCreationToolbox::CreatePrimaryViewMox(VekIMoxSheet* sheet, const double* position, const VekIID& iid,
                                                         VekBaseUnknown** view) {
    VEK_ENSURE_POINTER(sheet && view && position, E_UNEXPECTED);
    *view = nullptr;
    // Tested before the box parameter is created, so a sheet that cannot manage view sets is
    // refused with nothing made.
    VEK_ENSURE_HANDLE(VekIViewSetManager_var(sheet), E_UNEXPECTED);
    VekIDbiViewBox_var box;
    const bool created = SUCCEEDED(VekDbiViewBoxToolbox::CreateDbiViewBoxParam(VekOut<VekIDbiViewBox>(box)));
    const bool made = created && box && SUCCEEDED(box->InitFromSheet(sheet));
    // Folds three failures into one refusal: a failed creation, a null box, and a box that could
    // not be initialised from the sheet.
    VEK_ENSURE_HANDLE(made ? box : VekIDbiViewBox_var(), E_UNEXPECTED);
    return CreatePrimaryViewMox(sheet, box.get(), position, iid, view);
}

HRESULT VekMoxViewsCreationToolbox::CreateViewFrom3DPlane(VekIMoxSheet* sheet, const double* origin,
                                                          const double* firstDirection, const double* secondDirection,
                                                          int viewType, const double* position, VekIID iid,
                                                          VekBaseUnknown** view) {
    // Every pointer is checked before the plane is read from three of them.
    VEK_ENSURE_POINTER(sheet && view && origin && firstDirection && secondDirection && position, E_UNEXPECTED);
    VekMathPlane plane;
    VEK_ENSURE_TRUE(SUCCEEDED(plane.Set(origin, firstDirection, secondDirection)), "", E_UNEXPECTED);
    // The range test runs first and keeps the shift within the mask's width. Type 9 gives 0x10680
    // >> 9 = 0x83, lowest bit 1, and is accepted; type 8 gives 0x106, lowest bit 0, and ends in
    // E_FAIL.
    VEK_ENSURE(viewType >= 0 && viewType <= 16 && ((PlaneViewTypes >> viewType) & 1u) != 0, "Illegal view type.",
               E_FAIL);
    *view = nullptr;
    VekIViewSetManager_var manager(sheet);
    VEK_ENSURE_HANDLE(manager, E_UNEXPECTED);
    VekIViewSetMox_var set;
    (void)manager->CreateViewSet(IID_VekIViewSetMox, VekOut(set));
    VEK_ENSURE_HANDLE(set, E_UNEXPECTED);
    if (FAILED(set->CreateViewFromPlane(plane, viewType, iid, reinterpret_cast<void**>(view))) || *view == nullptr) {
        ClearOut(view);
        VEK_ASSERT_MSG("Unable to create a View from 3D.");
        DiscardSet(set.get());
        return E_FAIL;
    }
    return FinishView(*view, position, true);
}

// The new view goes into the set the reference already belongs to, so a failure releases the view
// but leaves the set alone. Once the view exists, trouble with its place, reference link or scale
// is asserted and the work goes on; only the subscription can still fail the call.
HRESULT VekMoxViewsCreationToolbox::CreateRelatedViewMox(VekIMoxView* reference, const double* position, int side,
                                                         const VekIID& iid, VekBaseUnknown** view) {
    VEK_ENSURE_POINTER(reference && view && position, E_UNEXPECTED);
    *view = nullptr;
    VekIView_var referenceView(reference);
    VekIMoxViewInSet_var inSet(reference);
    VEK_ENSURE_HANDLE(referenceView, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(inSet, E_UNEXPECTED);
    VekISpecObject_var setObject;
    VEK_ENSURE_TRUE(inSet->GetViewSet(VekOut<VekISpecObject>(setObject)) == S_OK, "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(setObject, "", E_UNEXPECTED);
    VekIViewSet_var set(setObject);
    VEK_ENSURE_HANDLE(set, E_UNEXPECTED);
    const HRESULT added = set->AddRelatedView(referenceView.get(), side, iid, reinterpret_cast<void**>(view));
    if (FAILED(added)) {
        ClearOut(view);
        VEK_ASSERT_MSG("Unable to create a related view.");
        return E_FAIL;
    }
    // S_FALSE is handed on unchanged and skips placing, scaling and subscribing, so a caller must
    // tell it apart from S_OK.
    if (added == S_FALSE) return S_FALSE;
    VEK_ENSURE(*view != nullptr, "CreateRelatedView non consistent", E_FAIL);
    if (FAILED(SetMakeUpPosition(*view, position))) VEK_ASSERT_MSG("Unable to set the view position in the sheet.");
    double aligned[2] = {0.0, 0.0};
    ComputeRelatedViewPosition(reference, position, side, aligned);
    if (FAILED(SetMakeUpPosition(*view, aligned))) VEK_ASSERT_MSG("Unable to set the view position in the sheet.");
    VekIADrawingView_var newAutomation(*view);
    VekIADrawingView_var referenceAutomation(reference);
    if (newAutomation && referenceAutomation) {
        (void)newAutomation->SetReferenceView(referenceAutomation.get());
        (void)newAutomation->ApplyReferenceView();
    } else {
        VEK_ASSERT_MSG("Unable to retrieve VekIADrawingView.");
    }
    if (FAILED(AdjustViewScale(*view))) VEK_ASSERT_MSG("Unable to adjust view scale");
    VEK_ENSURE_TRUE(SUCCEEDED(SubscribeNewView(*view)), "", E_UNEXPECTED);
    return S_OK;
}

// Projects the requested position onto a line through the reference view's origin, so that the new
// view lines up with it: vertical for sides 0 and 1, horizontal for 2 and 3, diagonal for 4 to 7.
// With the reference at (10, 10) and a position of (30, 50), side 0 gives (10, 50) and side 2
// gives (30, 10).
void VekMoxViewsCreationToolbox::ComputeRelatedViewPosition(VekIMoxView* reference, const double* position, int side,
                                                            double* aligned) {
    VEK_ENSURE_POINTER(reference, );
    double ox = 0.0, oy = 0.0;
    VekIDftViewMakeUp_var makeUp;
    (void)VekDftModelToolbox::FindMakeup(reference, IID_VekIDftViewMakeUp, VekOut(makeUp));
    if (makeUp)
        (void)makeUp->GetAxisData(ox, oy);
    else
        VEK_ASSERT_MSG("Unable to retrieve the mu.");
    VekMathLine2D line;
    line.SetOrigin({ox, oy});
    switch (side) {
        case 0:
        case 1: line.SetDirection({0.0, 1.0}); break;
        case 2:
        case 3: line.SetDirection({1.0, 0.0}); break;
        case 4:
        // With the reference at (10, 10) and a position of (30, 20), the offset (20, 10) projects
        // to 5 times (1, -1), which gives (15, 5). Sides 5 and 6 would give (25, 25).
        case 7: line.SetDirection({1.0, -1.0}); break;
        case 5:
        case 6: line.SetDirection({1.0, 1.0}); break;
        default: break;
    }
    VekMathPoint2D projected;
    if (SUCCEEDED(line.Project({position[0], position[1]}, projected))) projected.GetCoord(aligned[0], aligned[1]);
}

// Unlike a related view, the copy gets a set of its own on the given sheet, and no test requires
// that sheet to be the reference's.
HRESULT VekMoxViewsCreationToolbox::CreateViewMoxFromViewMox(VekIMoxView* reference, VekIMoxSheet* sheet,
                                                             const double* position, const VekIID& iid,
                                                             VekBaseUnknown** view) {
    VEK_ENSURE_POINTER(reference && sheet && view && position, E_UNEXPECTED);
    VekIViewSetManager_var manager(sheet);
    VekIView_var referenceView(reference);
    VEK_ENSURE_HANDLE(manager, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(referenceView, E_UNEXPECTED);
    VekIViewSet_var set;
    (void)manager->CreateViewSetForView(referenceView.get(), VekIViewSet::ClassId(), VekOut(set));
    VEK_ENSURE_HANDLE(set, E_UNEXPECTED);
    if (FAILED(set->AddViewFromReference(referenceView.get(), iid, reinterpret_cast<void**>(view))) ||
        *view == nullptr) {
        ClearOut(view);
        VEK_ASSERT_MSG("Unable to duplicate the view properties.");
        DiscardSet(set.get());
        return E_FAIL;
    }
    return FinishView(*view, position, true);
}

// Common ending for views made in a new set. A view that could not be placed or scaled still
// counts as a success; a failed subscription gives E_UNEXPECTED with the view left in its set.
HRESULT VekMoxViewsCreationToolbox::FinishView(VekBaseUnknown* view, const double* position, bool subscribe) {
    if (FAILED(SetMakeUpPosition(view, position))) VEK_ASSERT_MSG("Unable to set the view position in the sheet.");
    if (FAILED(AdjustViewScale(view))) VEK_ASSERT_MSG("Unable to adjust view scale");
    if (subscribe) VEK_ENSURE_TRUE(SUCCEEDED(SubscribeNewView(view)), "", E_UNEXPECTED);
    return S_OK;
}

// The position belongs to the view's make-up object, so a view without one answers E_FAIL. The
// array must hold two doubles, x then y.
HRESULT VekMoxViewsCreationToolbox::SetMakeUpPosition(VekBaseUnknown* view, const double* position) {
    VEK_ENSURE_POINTER(view && position, E_UNEXPECTED);
    VekIDftViewMakeUp_var makeUp;
    (void)VekDftModelToolbox::FindMakeup(view, IID_VekIDftViewMakeUp, VekOut(makeUp));
    VEK_ENSURE(makeUp, "Unable to retrieve the associated MU.", E_FAIL);
    VEK_ENSURE(SUCCEEDED(makeUp->SetAxisData(position[0], position[1])), "Unable to set the MU position.", E_FAIL);
    return S_OK;
}

// The result starts as E_FAIL and only SetScale can replace it, so a missing view interface, sheet
// or make-up and a scale out of range all fail.
HRESULT VekMoxViewsCreationToolbox::AdjustViewScale(VekBaseUnknown* view) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    HRESULT rc = E_FAIL;
    VekIView_var drwView(view);
    if (!drwView) {
        VEK_ASSERT_MSG("Not a View");
    } else {
        VekISheet_var sheet = drwView->GetSheet();
        VekIDftViewMakeUp_var makeUp;
        (void)VekDftModelToolbox::FindMakeup(view, IID_VekIDftViewMakeUp, VekOut(makeUp));
        if (!sheet) {
            VEK_ASSERT_MSG("No Sheet for current View");
        } else if (!makeUp) {
            VEK_ASSERT_MSG("No View MakeUp");
        } else {
            const double scale = sheet->GetScale();
            // Both bounds are inclusive. If neither lookup writes its value they stay 0, and a
            // scale of 1 is refused.
            double lower = 0.0, upper = 0.0;
            (void)GetDrwTolerance(6, lower);
            (void)GetDrwTolerance(7, upper);
            // The negated range test also refuses a NaN scale, for which both comparisons are
            // false.
            if (!(scale >= lower && scale <= upper))
                VEK_ASSERT_MSG("invalid Sheet Scale");
            else
                rc = makeUp->SetScale(scale);
        }
    }
    if (FAILED(rc)) VEK_ASSERT_MSG("FAILED");
    return rc;
}

HRESULT VekMoxViewsCreationToolbox::SubscribeNewView(VekBaseUnknown* view) {
    VEK_ENSURE_HANDLE(VekIView_var(view), E_UNEXPECTED);
    VekIDrwSubscriber_var subscriber(view);
    VEK_ENSURE_HANDLE(subscriber, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(subscriber->Subscribe()), "", E_UNEXPECTED);
    return S_OK;
}

// Makes an auxiliary view with a profile sketch driven by the parameter. CreateCalloutViewMox
// wants a non-null position but does not apply it to a profiled view; the (0, 0) passed here takes
// effect only when the parameter is null, as no profile is made then.
HRESULT VekMoxViewsCreationToolbox::CreateAuxiliaryViewMox(VekIMoxView* reference, VekMoxBasicCallout callout,
                                                           VekIMoxSectionAssocParameter* parameter, VekIView** view) {
    const double origin[2] = {0.0, 0.0};
    return CreateCalloutViewMox(reference, Retyped(callout, VekMoxBasicCallout::CalloutTypeAuxiliary), origin,
                                IID_VekIView, reinterpret_cast<VekBaseUnknown**>(view), parameter, 1);
}

HRESULT VekMoxViewsCreationToolbox::CreateAuxiliaryViewMox(VekIMoxView* reference, VekMoxBasicCallout callout,
                                                           const double* position, const VekIID& iid,
                                                           VekBaseUnknown** view) {
    return CreateCalloutViewMox(reference, Retyped(callout, VekMoxBasicCallout::CalloutTypeAuxiliary), position, iid,
                                view, nullptr, 0);
}

HRESULT VekMoxViewsCreationToolbox::CreateSectionViewMox(VekIMoxView* reference, VekMoxBasicCallout callout,
                                                         VekMoxSectionType type, const double* position,
                                                         const VekIID& iid, VekBaseUnknown** view) {
    // Refused before anything is created; with other values gone, the two-way choice below is
    // exact.
    VEK_ENSURE(type == SectionTypeSection || type == SectionTypeSectionCut, "Unknown section type.", E_FAIL);
    const auto calloutType =
        type == SectionTypeSection ? VekMoxBasicCallout::CalloutTypeSection : VekMoxBasicCallout::CalloutTypeSectionCut;
    return CreateCalloutViewMox(reference, Retyped(callout, calloutType), position, iid, view, nullptr, 0);
}

// The new view is held in a local handle and reaches *view only through the QueryInterface near
// the end, so an earlier refusal after the reset leaves *view null. Order counts: the view is
// added first, its profile sketch is made and given the reference's axes, then come angle, place
// and scale, and the section is synchronised after that.
HRESULT VekMoxViewsCreationToolbox::CreateCalloutViewMox(VekIMoxView* reference, VekMoxBasicCallout callout,
                                                         const double* position, const VekIID& iid,
                                                         VekBaseUnknown** view, VekIMoxSectionAssocParameter* parameter,
                                                         int withProfile) {
    VEK_ENSURE_POINTER(reference && view && position, E_UNEXPECTED);
    VekIView_var referenceView(reference);
    VEK_ENSURE_HANDLE(referenceView, E_UNEXPECTED);
    *view = nullptr;
    const VekDrwCoordConverter converter(reference);
    double sx = 0.0, sy = 0.0, ex = 0.0, ey = 0.0;
    callout.GetStartPoint(sx, sy);
    callout.GetEndPoint(ex, ey);
    // The callout comes in sheet coordinates while the set is given those of the reference view.
    // The original values are kept, as the angle below is measured on the sheet.
    const VekMathPoint2D start = converter.SheetToView({sx, sy}), end = converter.SheetToView({ex, ey});
    const VekMoxBasicCallout inView(start.GetX(), start.GetY(), end.GetX(), end.GetY(), callout.GetOrient(),
                                    callout.GetCalloutType());

    // A sub-view's section makes the view, even when the sub-view also tells a set.
    VekISpecObject_var setObject;
    VekIMoxViewInSection_var inSection(reference);
    VekIMoxViewInSet_var inSet(reference);
    if (inSection) {
        VEK_ENSURE_TRUE(SUCCEEDED(inSection->GetSection(VekOut<VekISpecObject>(setObject))), "", E_UNEXPECTED);
    } else if (inSet) {
        VEK_ENSURE_TRUE(inSet->GetViewSet(VekOut<VekISpecObject>(setObject)) == S_OK, "", E_UNEXPECTED);
    } else {
        VEK_ASSERT_MSG("view type unknown");
    }
    // A reference that is in neither a section nor a set is refused here, after the assertion
    // above.
    VEK_ENSURE_HANDLE(setObject, E_UNEXPECTED);
    VekIViewSet_var set(setObject);
    VEK_ENSURE_HANDLE(set, E_UNEXPECTED);
    VekIView_var created;
    (void)set->AddCalloutView(referenceView.get(), inView, IID_VekIView, VekOut(created));
    VEK_ENSURE_HANDLE(created, E_UNEXPECTED);
    VekISpecObject_var createdSpec(created);
    VEK_ENSURE_HANDLE(createdSpec, E_UNEXPECTED);

    // Both conditions are needed: without a parameter the view is made plain and placed at the
    // given position.
    const bool profiled = withProfile == 1 && parameter != nullptr;
    VekISpecObject_var profileView;
    if (profiled) {
        profileView = InstantiateProfileViewComponent(createdSpec.get());
        VEK_ENSURE_HANDLE(profileView, E_UNEXPECTED);
        VEK_ENSURE_TRUE(SUCCEEDED(CopyAxisDataToProfileView(profileView, referenceView.get())), "", E_UNEXPECTED);
    }

    // The callout's direction is turned round when its orientation is 0, and its angle is taken
    // from the sheet's vertical. From (0, 0) to (0, 10) a non-zero orientation gives 0, while
    // orientation 0 gives (0, -10), half a turn. The factor Pi / 180 turns degrees into radians,
    // so 90 becomes about 1.571.
    const VekMathVector2D direction = VekMathVector2D(ex - sx, ey - sy) * (callout.GetOrient() != 0 ? 1.0 : -1.0);
    const double angle = VekMathVector2D(0.0, 1.0).AngleTo(direction) * Pi / 180.0;
    VekIDftViewMakeUp_var makeUp;
    (void)VekDftModelToolbox::FindMakeup(created.get(), IID_VekIDftViewMakeUp, VekOut(makeUp));
    if (!makeUp)
        VEK_ASSERT_MSG("Unable to find the viewmu associated with the new view.");
    else if (FAILED(makeUp->SetAngle(angle)))
        VEK_ASSERT_MSG("Unable to set the viewmu angle.");

    if (!profiled && FAILED(SetMakeUpPosition(created.get(), position)))
        VEK_ASSERT_MSG("Unable to set the view position in the sheet.");
    VekIADrawingView_var newAutomation(created);
    VekIADrawingView_var referenceAutomation(reference);
    if (newAutomation && referenceAutomation) {
        (void)newAutomation->SetReferenceView(referenceAutomation.get());
        (void)newAutomation->ApplyReferenceView();
    }
    if (FAILED(AdjustViewScale(created.get()))) VEK_ASSERT_MSG("Unable to adjust view scale");

    if (profiled) {
        // Kept as the caller expects: a view whose synchronisation failed is still returned.
        (void)SynchronizeAuxiliarySection(createdSpec.get(), parameter);
        (void)VekDbiProtectedServices::DoVisuConnections(VekISpecObject_var(reference).get());
        // The profile sketch is an object of its own and needs its own subscription; the one at
        // the end covers only the view.
        VekIDrwSubscriber_var profileSubscriber(profileView);
        VEK_ENSURE_HANDLE(profileSubscriber, E_UNEXPECTED);
        VEK_ENSURE_TRUE(SUCCEEDED(profileSubscriber->Subscribe()), "", E_UNEXPECTED);
    }
    // Gives the caller its own reference under the requested interface; the local handle releases
    // its own on return. A view lacking that interface is not subscribed, and the query's code is
    // returned.
    const HRESULT rc = created->QueryInterface(iid, reinterpret_cast<void**>(view));
    if (FAILED(rc)) {
        *view = nullptr;
        return rc;
    }
    // Every view the toolbox makes is subscribed, callout views too.
    VEK_ENSURE_TRUE(SUCCEEDED(SubscribeNewView(created.get())), "", E_UNEXPECTED);
    return S_OK;
}

// Creates the profile sketch in the view's feature container and attaches it to the view under the
// AssocManager attribute. Null means failure, and a sketch already created is deleted first. The
// support the factory returns with the sketch is not kept.
VekISpecObject_var VekMoxViewsCreationToolbox::InstantiateProfileViewComponent(VekISpecObject* view) {
    VEK_ENSURE_POINTER(view, nullptr);
    VekISketchFactory_var factory(view->GetFeatContainer());
    VEK_ENSURE_HANDLE(factory, nullptr);
    VekISpecObject_var sketch;
    VekBaseUnknown_var support;
    (void)factory->CreateSketch(ProfileViewSketchCode, nullptr, VekOut<VekISpecObject>(sketch),
                                VekOut<VekBaseUnknown>(support));
    VEK_ENSURE_HANDLE(sketch, nullptr);
    // A sketch the view cannot hold would stay in the container, owned by nothing.
    const auto discard = [&sketch]() {
        if (FAILED(VekDftModelToolbox::DeleteSpec(sketch.get()))) VEK_ASSERT_MSG("Internal error");
        return VekISpecObject_var();
    };
    VekISpecAttrAccess_var access(view);
    // GetAttrKey hands over a reference, which Adopt takes without adding one. The key is not used
    // further: its presence shows that the view has the attribute.
    const VekISpecAttrKey_var key =
        access ? VekISpecAttrKey_var::Adopt(access->GetAttrKey(VekAttrName::AssocManager)) : nullptr;
    if (!key) {
        VEK_ASSERT_NULL_HANDLER();
        return discard();
    }
    if (FAILED(VekDbiFeatPropertiesServices::AddFeature(view, VekAttrName::AssocManager, sketch.get()))) {
        VEK_ASSERT_BOOL("");
        return discard();
    }
    return sketch;
}

// Stores the reference view in the profile sketch's AssocView attribute, then gives the sketch the
// reference's origin and two directions. The link is written first, so it stays when the axes
// cannot be copied.
HRESULT VekMoxViewsCreationToolbox::CopyAxisDataToProfileView(VekISpecObject_var profileView, VekIView* reference) {
    VEK_ENSURE_POINTER(reference && profileView, E_UNEXPECTED);
    VekISpecAttrAccess_var access(profileView);
    const VekISpecAttrKey_var key =
        access ? VekISpecAttrKey_var::Adopt(access->GetAttrKey(VekAttrName::AssocView)) : nullptr;
    VEK_ENSURE_HANDLE(key, E_UNEXPECTED);
    VekISpecObject_var referenceSpec(reference);
    VEK_ENSURE_HANDLE(referenceSpec, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(access->SetSpecObject(key.get(), referenceSpec.get())), "", E_UNEXPECTED);
    VekISketch_var referenceSketch(reference), profileSketch(profileView);
    VEK_ENSURE_POINTER(referenceSketch && profileSketch, E_UNEXPECTED);
    // The arrays start uninitialised; the && keeps SetAxisData from running on them when
    // GetAxisData has failed.
    double origin[3], first[3], second[3];
    VEK_ENSURE_TRUE(SUCCEEDED(referenceSketch->GetAxisData(origin, first, second)) &&
                        SUCCEEDED(profileSketch->SetAxisData(origin, first, second)),
                    "", E_UNEXPECTED);
    return S_OK;
}

// The steps build on each other: the parameter's manager fills the operation, the view applies it,
// and only then is the 3D plane support updated, so that it follows the section just changed. The
// first failing step ends the call and leaves the earlier ones done.
HRESULT VekMoxViewsCreationToolbox::SynchronizeAuxiliarySection(VekISpecObject* view,
                                                                VekIMoxSectionAssocParameter* parameter) {
    VEK_ENSURE_POINTER(view && parameter, E_UNEXPECTED);
    VekIMoxAuxiliarySectionUpdate_var update(view);
    VEK_ENSURE_HANDLE(update, E_UNEXPECTED);
    VekMoxAuxiliaryModifiableSectionUpdateOperation operation;
    VekIMoxAuxiliarySectionAssocManager_var manager(parameter);
    VEK_ENSURE_POINTER(manager, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(manager->InitializeSectionUpdateOperation(operation)), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(update->ApplyUpdateOperation(operation)), "", E_UNEXPECTED);
    VekIMox3DPlaneSupportUpdate_var support(view);
    VEK_ENSURE_POINTER(support, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(support->Update3DPlaneSupport()), "", E_UNEXPECTED);
    return S_OK;
}
