/*
 * Creates the views of a set from a view box, which gives each projection type its plane and tells
 * which type lies on which side of another. The box is kept as attributes of the owner feature:
 * SetViewBox writes them, and ReadViewBox rebuilds a box from them whenever a check or a property
 * step needs one. SetViewBox therefore has to succeed before a primary or related view can be
 * made, and it refuses a set that already holds views. Creations check first, then make the
 * feature, hand it out, set its properties and list it last, discarding it if a step fails.
 */
#include "VekViewSetMoxExtIViewSet.h"

#include "VekAssert.h"
#include "VekIMoxView.h"
#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewSetMoxExtIViewSet, VekMetaClass::KindTiedExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::ViewSetMox)
VEK_DEFINE_FROM_UNKNOWN(VekViewSetMoxExtIViewSet, VekImplements, VekIViewSetMox)

namespace {

// Both bounds belong to the range. Callers use this before they ask the box about a type.
bool IsProjectionType(int viewType) {
    return viewType >= VekDbiViewBox::FirstProjectionType && viewType <= VekDbiViewBox::LastProjectionType;
}

}  // namespace

// Skips the checks of AddRelatedView, so several callouts may each add a view of the same type to
// one set.
HRESULT VekViewSetMoxExtIViewSet::AddCalloutView(VekIView* reference, VekMoxBasicCallout callout, const VekIID& iid,
                                                 void** view) {
    return DoAddRelatedView(reference, callout, iid, view);
}

HRESULT VekViewSetMoxExtIViewSet::AddPrimaryView(const VekIID& iid, void** view) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    *view = nullptr;
    // Compared with S_OK and not tested with SUCCEEDED, so only a clear yes lets the creation go
    // on. Checking before the feature is made means a refusal has nothing to undo.
    VEK_ENSURE(CanAddPrimaryView() == S_OK, "Creation of a View of type primary forbiden.", E_FAIL);
    VekIView_var created = InstantiateNewView();
    if (!created) return E_FAIL;
    HRESULT rc = HandOut(created.get(), iid, view);
    if (SUCCEEDED(rc)) rc = SetPrimaryViewProperties(created.get());
    if (SUCCEEDED(rc)) rc = AddViewToSet(created.get());
    if (FAILED(rc)) {
        DiscardNewView(created.get(), view);
        VEK_ASSERT_MSG("Unable to add a primary View.");
        return rc;
    }
    return S_OK;
}

// Has three outcomes: S_OK with a view, S_FALSE when the side has no view type or its view already
// exists, and a failure code. S_FALSE passes SUCCEEDED, so callers must compare with S_OK to know
// that a view was made.
HRESULT VekViewSetMoxExtIViewSet::AddRelatedView(VekIView* reference, int side, const VekIID& iid, void** view) {
    VEK_ENSURE_POINTER(reference, E_UNEXPECTED);
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    const HRESULT allowed = CanAddRelatedView(reference, side);
    VEK_ENSURE(SUCCEEDED(allowed), "Unable to check whether the related view can be created.", E_FAIL);
    if (allowed == S_FALSE) return S_FALSE;
    *view = nullptr;
    VekIView_var created = InstantiateNewView();
    if (!created) return E_FAIL;
    HRESULT rc = HandOut(created.get(), iid, view);
    // The reference is only read here; type and plane come from the box, not from the reference's
    // own plane.
    if (SUCCEEDED(rc)) rc = SetRelatedViewProperties(created.get(), reference, side);
    if (SUCCEEDED(rc)) rc = AddViewToSet(created.get());
    if (FAILED(rc)) {
        DiscardNewView(created.get(), view);
        VEK_ASSERT_MSG("Unable to add a related View.");
        return rc;
    }
    return S_OK;
}

// CheckReferenceView stops the call only when it fails, as when a projection reference meets an
// unreadable box. Its S_FALSE goes through, so a reference of another type needs no box at all.
HRESULT VekViewSetMoxExtIViewSet::AddViewFromReference(VekIView* reference, const VekIID& iid, void** view) {
    VEK_ENSURE_POINTER(reference, E_UNEXPECTED);
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    *view = nullptr;
    // A reference off the box plane of its type is still duplicated, with its own type and plane.
    VEK_ENSURE(SUCCEEDED(CheckReferenceView(reference)), "Non compatible ref view.", E_FAIL);
    VekIView_var created = InstantiateNewView();
    if (!created) return E_FAIL;
    HRESULT rc = HandOut(created.get(), iid, view);
    if (SUCCEEDED(rc)) rc = SetPropertiesFromReference(created.get(), reference);
    if (SUCCEEDED(rc)) rc = AddViewToSet(created.get());
    if (FAILED(rc)) {
        DiscardNewView(created.get(), view);
        VEK_ASSERT_MSG("Unable to add a related View.");
        return rc;
    }
    return S_OK;
}

HRESULT VekViewSetMoxExtIViewSet::CreateViewFromPlane(const VekMathPlane& plane, int viewType, const VekIID& iid,
                                                      void** view) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    // Bit n of PlaneViewTypes tells whether type n is allowed. The range test must come first: it
    // keeps -1 or 17 from reaching the shift, where a negative or too large count is undefined.
    VEK_ENSURE(viewType >= 0 && viewType < 17 && ((PlaneViewTypes >> viewType) & 1u) != 0, "Illegal view type.",
               E_FAIL);
    *view = nullptr;
    VekIView_var created = InstantiateNewView();
    if (!created) return E_FAIL;
    HRESULT rc = S_OK;
    // Tested before HandOut, so on this failure the out pointer is still null and the cleanup only
    // deletes the feature.
    if (!VekIMoxView_var(created)) {
        VEK_ASSERT_MSG("Unable to retrieve itf VekIMoxView.");
        rc = E_FAIL;
    }
    if (SUCCEEDED(rc)) rc = HandOut(created.get(), iid, view);
    if (SUCCEEDED(rc) && FAILED(SetViewProperties(created.get(), viewType, plane))) rc = E_FAIL;
    if (SUCCEEDED(rc)) rc = AddViewToSet(created.get());
    if (FAILED(rc)) {
        DiscardNewView(created.get(), view);
        VEK_ASSERT_MSG("Unable to initialize the view");
        return rc;
    }
    return S_OK;
}

// Answers E_FAIL, not S_FALSE, for a set that holds something. The raw list size is used, so a
// position that GetViewsInSet would skip as empty still counts and blocks a primary view.
HRESULT VekViewSetMoxExtIViewSet::CanAddPrimaryView() {
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    int size = 0;
    if (FAILED(access->GetListSize(VekKeySetPellwise::GetKeyViewSetMoxViewsInSet(), size))) return E_FAIL;
    return size == 0 ? S_OK : E_FAIL;
}

// S_OK allows the view, S_FALSE means the set cannot take one on that side, and a failure means
// the question could not be answered. The reference is not required to be listed in this set; only
// its type matters here.
HRESULT VekViewSetMoxExtIViewSet::CanAddRelatedView(VekIView* reference, int side) {
    VEK_ENSURE_POINTER(reference, E_UNEXPECTED);
    const int referenceType = reference->GetViewType();
    VEK_ENSURE(IsProjectionType(referenceType), "Illegal view type.", E_FAIL);
    VekDbiViewBox box;
    VEK_ENSURE_SUCCESS(ReadViewBox(box), "Unable to retrieve the associated ViewBox.", E_FAIL);
    int relatedType = 0;
    const HRESULT found = box.GetRelatedViewType(referenceType, side, relatedType);
    VEK_ENSURE_SUCCESS(found, "Unable to retrieve the related view type.", E_FAIL);
    // The box knows no view on that side. This must be caught before relatedType is used, and it
    // is a normal answer, so nothing is logged.
    if (found == S_FALSE) return S_FALSE;
    // Auxiliary and isometric views may be made several times.
    if (relatedType == VekDbiViewBox::AuxiliaryViewType || relatedType == VekDbiViewBox::IsometricViewType) return S_OK;
    VEK_ENSURE(IsProjectionType(relatedType), "Illegal view type", E_FAIL);
    VekListValVekISpecObject_var views;
    VEK_ENSURE_SUCCESS(GetViewsInSet(views), "Unable to retrieve the views in the reference view's set.", E_FAIL);
    // One view for each projection type in a set: if the side asks for type 3 and a listed view
    // already has type 3, the answer is S_FALSE. An entry that does not answer as a view is logged
    // and does not block.
    for (const VekISpecObject_var& listed : views) {
        VekIView_var held(listed);
        if (!held) {
            VEK_ASSERT_MSG("Unable to retrieve itf VekIView.");
            continue;
        }
        if (held->GetViewType() == relatedType) return S_FALSE;
    }
    return S_OK;
}

// Fails before touching the view when the box cannot be read, so type and plane are written only
// as a pair that the box gave.
HRESULT VekViewSetMoxExtIViewSet::SetPrimaryViewProperties(VekIView* view) {
    VEK_ENSURE_HANDLE(VekIMoxView_var(view), E_FAIL);
    VekDbiViewBox box;
    VEK_ENSURE_SUCCESS(ReadViewBox(box), "Unable to retrieve the associated ViewBox.", E_FAIL);
    int viewType = 0;
    VekMathPlane plane;
    VEK_ENSURE_SUCCESS(box.GetPrimaryView(viewType, plane), "Unable to retrieve the primary view properties.", E_FAIL);
    VEK_ENSURE_SUCCESS(SetViewProperties(view, viewType, plane), "Unable to set the primary view properties.", E_FAIL);
    return S_OK;
}

HRESULT VekViewSetMoxExtIViewSet::SetRelatedViewProperties(VekIView* view, VekIView* reference, int side) {
    VEK_ENSURE_POINTER(reference, E_UNEXPECTED);
    const int referenceType = reference->GetViewType();
    VEK_ENSURE(IsProjectionType(referenceType), "Illegal view type.", E_FAIL);
    VekDbiViewBox box;
    VEK_ENSURE_SUCCESS(ReadViewBox(box), "Unable to retrieve the associated ViewBox.", E_FAIL);
    int relatedType = 0;
    VekMathPlane plane;
    // Here S_FALSE counts as an error, unlike in CanAddRelatedView: AddRelatedView has already
    // turned away sides without a view, so anything but S_OK is unexpected.
    VEK_ENSURE(box.GetRelatedView(referenceType, side, relatedType, plane) == S_OK,
               "Unable to retrieve the related view properties.", E_FAIL);
    VEK_ENSURE_SUCCESS(SetViewProperties(view, relatedType, plane), "Unable to set the related view properties.",
                       E_FAIL);
    return S_OK;
}

// S_OK means a projection view lying exactly on its box plane, S_FALSE one of another type or off
// that plane. The type is tested first because the box is asked only for projection planes.
HRESULT VekViewSetMoxExtIViewSet::CheckReferenceView(VekIView* reference) {
    VEK_ENSURE_POINTER(reference, E_UNEXPECTED);
    const int referenceType = reference->GetViewType();
    if (!IsProjectionType(referenceType)) return S_FALSE;
    VekMathPlane plane;
    VEK_ENSURE_SUCCESS(GetViewPlane(VekBaseUnknown_var(reference), plane), "Unable to retrieve this view plane.",
                       E_FAIL);
    VekDbiViewBox box;
    VEK_ENSURE_SUCCESS(ReadViewBox(box), "Unable to retrieve the associated ViewBox.", E_FAIL);
    VekMathPlane boxPlane;
    VEK_ENSURE_SUCCESS(box.GetProjectionPlane(referenceType, boxPlane), "Unable to retrieve the box plane.", E_FAIL);
    // Exact comparison of the nine values: a plane moved by any amount is off the box.
    return plane == boxPlane ? S_OK : S_FALSE;
}

// Type and plane are taken from the reference, but SetViewProperties reads the naming strategy
// from this set, so a copy made from another set's view follows the naming of its new set.
HRESULT VekViewSetMoxExtIViewSet::SetPropertiesFromReference(VekIView* view, VekIView* reference) {
    VekMathPlane plane;
    VEK_ENSURE_SUCCESS(GetViewPlane(VekBaseUnknown_var(reference), plane), "Unable to retrieve the ref view plane.",
                       E_FAIL);
    VEK_ENSURE_SUCCESS(SetViewProperties(view, reference->GetViewType(), plane),
                       "Unable to set the related view properties.", E_FAIL);
    return S_OK;
}

HRESULT VekViewSetMoxExtIViewSet::SetViewBox(VekDbiViewBox viewBox) {
    VekIViewSet_var self(GetOwner());
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(self, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekListValVekISpecObject_var views;
    // The planes of the views already made came from the box they were made with.
    VEK_ENSURE_TRUE(SUCCEEDED(self->GetViewsInSet(views)) && views.IsEmpty(), "", E_UNEXPECTED);

    bool failed = false;
    // Records a failure without stopping, so the remaining attributes are still written and one
    // E_FAIL is returned at the end. E_FAIL therefore does not mean that nothing was written.
    const auto written = [&failed](HRESULT rc) {
        if (FAILED(rc)) {
            VEK_ASSERT_MSG("Internal error");
            failed = true;
        }
    };
    double matrix[VekMath3x3Matrix::CoefficientCount];
    (void)viewBox.GetOrientation().GetCoefficients(matrix, VekMath3x3Matrix::CoefficientCount);
    double position[3], dimensions[3];
    viewBox.GetPosition(position);
    viewBox.GetDimensions(dimensions);
    written(SetDoubleListAttribute(VekKeySetPellwise::GetKeyViewSetMoxViewBoxOrientationMatrix(),
                                   VekMath3x3Matrix::CoefficientCount, matrix));
    written(SetDoubleListAttribute(VekKeySetPellwise::GetKeyViewSetMoxViewBoxPosition(), 3, position));
    written(SetDoubleListAttribute(VekKeySetPellwise::GetKeyViewSetMoxViewBoxDim(), 3, dimensions));
    written(SetIntAttribute(VekKeySetPellwise::GetKeyViewSetMoxViewBoxPrimaryView(), viewBox.GetPrimaryViewType()));
    // The unfolding scheme is not stored as such: the type of the view on side 0 of the primary
    // view is written instead, and ReadViewBox derives the scheme from it again.
    int topSide = 1;
    const HRESULT top = viewBox.GetRelatedViewType(viewBox.GetPrimaryViewType(), 0, topSide);
    written(FAILED(top) ? top : SetIntAttribute(VekKeySetPellwise::GetKeyViewSetMoxViewBoxTopsideView(), topSide));
    written(SetIntAttribute(VekKeySetPellwise::GetKeyViewSetMoxViewBoxPosMode(), viewBox.GetPositioningMode()));
    VEK_ENSURE(!failed, "Error while valuating the ViewSetMox attributes.", E_FAIL);
    return S_OK;
}

// ReadViewBox assigns its result only once all parts were read, so the caller's box keeps its
// former value on failure. Whatever went wrong inside is reported as E_UNEXPECTED.
HRESULT VekViewSetMoxExtIViewSet::GetViewBox(VekDbiViewBox& viewBox) {
    VEK_ENSURE_TRUE(SUCCEEDED(ReadViewBox(viewBox)), "", E_UNEXPECTED);
    return S_OK;
}

// Fills a local box and notes failures in a flag, so one bad attribute does not keep the others
// from being read and checked. The flag is tested once, just before the result is copied out.
HRESULT VekViewSetMoxExtIViewSet::ReadViewBox(VekDbiViewBox& viewBox) {
    VekDbiViewBox box;
    bool failed = false;
    double matrix[VekMath3x3Matrix::CoefficientCount];
    VekMath3x3Matrix orientation;
    if (FAILED(GetDoubleListAttribute(VekKeySetPellwise::GetKeyViewSetMoxViewBoxOrientationMatrix(),
                                      VekMath3x3Matrix::CoefficientCount, matrix)) ||
        FAILED(orientation.SetCoefficients(matrix, VekMath3x3Matrix::CoefficientCount)))
        failed = true;
    else
        box.SetOrientation(orientation);
    double position[3], dimensions[3];
    if (FAILED(GetDoubleListAttribute(VekKeySetPellwise::GetKeyViewSetMoxViewBoxPosition(), 3, position)))
        failed = true;
    else
        box.SetPosition(position);
    if (FAILED(GetDoubleListAttribute(VekKeySetPellwise::GetKeyViewSetMoxViewBoxDim(), 3, dimensions)))
        failed = true;
    else
        box.SetDimensions(dimensions);
    int primaryType = 1;
    if (FAILED(GetIntAttribute(VekKeySetPellwise::GetKeyViewSetMoxViewBoxPrimaryView(), primaryType))) {
        failed = true;
        // Puts the default back after a failed read, since ComputeUnfoldingScheme may still be
        // called with primaryType below.
        primaryType = 1;
    } else {
        box.SetPrimaryViewType(primaryType);
    }
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekISpecAttrKey* topKey = VekKeySetPellwise::GetKeyViewSetMoxViewBoxTopsideView();
    int topSide = 0;
    bool hasTopSide = false;
    // Optional: a box without the view on its top has unfolding scheme 0.
    if (!access->HasAttribute(topKey)) {
        // An attribute missing from the feature is an error, while one that is present without a
        // value is accepted and leaves hasTopSide false.
        failed = true;
    } else if (access->TestAttributeValue(topKey)) {
        hasTopSide = SUCCEEDED(GetIntAttribute(topKey, topSide));
        if (!hasTopSide) failed = true;
    }
    int mode = 0;
    if (FAILED(GetIntAttribute(VekKeySetPellwise::GetKeyViewSetMoxViewBoxPosMode(), mode)))
        failed = true;
    else
        box.SetPositioningMode(mode);
    // Which side a view lies on depends on the positioning mode: the scheme is found once that is read.
    int scheme = 0;
    if (hasTopSide && FAILED(box.ComputeUnfoldingScheme(primaryType, topSide, scheme))) failed = true;
    box.SetUnfoldingScheme(scheme);
    VEK_ENSURE(!failed, "Error while retrieving the ViewSetMox attributes.", E_FAIL);
    viewBox = box;
    return S_OK;
}

// Turns a success code other than S_OK into E_FAIL, because ReadViewBox tests with FAILED and
// would otherwise take an unwritten value as read.
HRESULT VekViewSetMoxExtIViewSet::GetIntAttribute(VekISpecAttrKey* key, int& value) {
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VEK_ENSURE(key && access->HasAttribute(key), "This feature doesnt have the requested attribute", E_FAIL);
    // A value never written is no value of the box.
    return access->GetInteger(key, value) == S_OK ? S_OK : E_FAIL;
}

// The caller's array must have room for size values. It is filled only when the stored list has
// exactly that length, so a failure leaves it unwritten and ReadViewBox must not use it then.
HRESULT VekViewSetMoxExtIViewSet::GetDoubleListAttribute(VekISpecAttrKey* key, int size, double* values) {
    if (size <= 0) {
        VEK_ASSERT_INT(size, "BAD Integer Value");
        return E_UNEXPECTED;
    }
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VEK_ENSURE(key && access->HasAttribute(key), "This feature doesnt have the requested attribute", E_FAIL);
    VekListOfDouble list;
    VEK_ENSURE(SUCCEEDED(access->GetListOfDoubles(key, list)) && list.Size() == size,
               "Size of the attribute not coherent with the requested size.", E_FAIL);
    // The list counts from 1 and the array from 0: for size 3, values[0] takes list[1] and
    // values[2] takes list[3].
    for (int i = 0; i < size; ++i) values[i] = list[i + 1];
    return S_OK;
}

// Refuses a null key or an attribute the feature does not have; otherwise the status of the write
// goes back for SetViewBox to record.
HRESULT VekViewSetMoxExtIViewSet::SetIntAttribute(VekISpecAttrKey* key, int value) {
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VEK_ENSURE(key && access->HasAttribute(key), "This feature doesnt have the requested attribute", E_FAIL);
    return access->SetInteger(key, value);
}

// Reads exactly size values from the array, so SetViewBox must pass the length its array was
// declared with. The whole list is built first and handed over in one call, not value by value.
HRESULT VekViewSetMoxExtIViewSet::SetDoubleListAttribute(VekISpecAttrKey* key, int size, const double* values) {
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VEK_ENSURE(key && access->HasAttribute(key), "This feature doesnt have the requested attribute", E_FAIL);
    VekListOfDouble list;
    for (int i = 0; i < size; ++i) list.Append(values[i]);
    return access->SetListOfDoubles(key, list);
}
