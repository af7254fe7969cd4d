/*
 * Describes a layout view's callout to the host and keeps listeners told of changes to it. The
 * shape comes from the auxiliary section profile when the view has one, otherwise from the axis of
 * the view's sketch; the text is a parameter of the view's name. The extension holds no state, so
 * each call queries its owner again. Registering and unregistering both go through
 * FindObservables, which must find the view, its sheet and both observables before a listener is
 * touched.
 */
#include "VekEMoxViewCalloutSpec.h"

#include <memory>
#include <vector>

#include "VekAssert.h"
#include "VekIMoxAuxiliarySectionProfile.h"
#include "VekISheetViewsObservable.h"
#include "VekISketch.h"
#include "VekITuvParm.h"
#include "VekIView.h"
#include "VekIViewName.h"
#include "VekIViewNameOwner.h"
#include "VekIViewPlaneObservable.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxViewCalloutSpec, VekMetaClass::KindStatelessExtension, VekIDrwCalloutSpec::MetaObject(),
                        VekTypeName::ViewMox)

namespace {

// View types 7, 9, 10 and 16: their bits in 0x10680.
constexpr unsigned CalloutViewTypes = 0x10680;

struct Observables {
    VekISheetViewsObservable_var sheet;
    VekIViewPlaneObservable_var plane;
};

// The view's plane observable and its sheet's views observable; false (logged) when a piece is missing.
bool FindObservables(VekBaseUnknown* owner, Observables& found) {
    VekIView_var view(owner);
    VEK_ENSURE_HANDLE(view, false);
    VekISheet_var sheet = view->GetSheet();
    VEK_ENSURE_HANDLE(sheet, false);
    found.sheet = VekISheetViewsObservable_var(sheet);
    VEK_ENSURE_HANDLE(found.sheet, false);
    found.plane = VekIViewPlaneObservable_var(owner);
    VEK_ENSURE_HANDLE(found.plane, false);
    return true;
}

}  // namespace

// The range test comes first because shifting by a negative or too large count is undefined. For
// type 9 the mask shifted right by 9 is 0x83, whose lowest bit is set, so the answer is 1; for
// type 8 it is 0x106, so the answer is 0.
int ViewMoxPreCondForVekIDrwCalloutSpec(VekBaseUnknown* object) {
    if (object == nullptr) return 0;
    VekIView_var view(object);
    VEK_ENSURE_HANDLE(view, 0);
    const int type = view->GetViewType();
    return type >= 0 && type <= 16 && ((CalloutViewTypes >> type) & 1U) != 0 ? 1 : 0;
}

// A view without the auxiliary profile answers false here, although GetCalloutDefinition can still
// build an infinite plane from its sketch.
bool VekEMoxViewCalloutSpec::IsCalloutAuthorized() {
    return static_cast<bool>(VekIMoxAuxiliarySectionProfile_var(GetOwner()));
}

HRESULT VekEMoxViewCalloutSpec::GetCalloutDefinition(CalloutDefinition** definition) {
    VEK_ENSURE_POINTER(definition, E_INVALIDARG);
    if (VekIMoxAuxiliarySectionProfile_var auxiliary(GetOwner()); auxiliary) {
        // The profile handed out is owned here and freed on every return below.
        const std::unique_ptr<VekMoxSectionProfile> profile(auxiliary->GetSectionProfile());
        VEK_ENSURE_POINTER(profile, E_UNEXPECTED);
        std::vector<VekMathPoint2D> points;
        // Profile points are numbered from 1. A point that cannot be read is skipped, and the
        // count check below then decides: exactly two must remain.
        for (int i = 1; i <= profile->Get2DProfileCount(); ++i) {
            VekMathPoint2D point;
            if (SUCCEEDED(profile->Get2DProfilePoint(i, point))) points.push_back(point);
        }
        VekMathPlane plane;
        profile->Get2DProfilePlane(plane);
        VEK_ENSURE_TRUE(points.size() == 2, "", E_UNEXPECTED);
        *definition = new MultiPlaneCalloutDefinition(plane, std::move(points));
        return S_OK;
    }
    VekISketch_var sketch(GetOwner());
    VEK_ENSURE_HANDLE(sketch, E_UNEXPECTED);
    double origin[3] = {};
    double first[3] = {};
    double second[3] = {};
    // Only S_OK passes, so a success code such as S_FALSE also ends the call before a plane is
    // built from the zeroed arrays.
    VEK_ENSURE_TRUE(sketch->GetAxisData(origin, first, second) == S_OK, "", E_UNEXPECTED);
    const VekMathPlane plane(VekMathPoint(origin[0], origin[1], origin[2]), VekMathVector(first[0], first[1], first[2]),
                             VekMathVector(second[0], second[1], second[2]));
    *definition = new InfinitePlaneCalloutDefinition(plane);
    return S_OK;
}

HRESULT VekEMoxViewCalloutSpec::GetCalloutText(VekBaseUnknown_var& text) {
    text = nullptr;
    VekIViewNameOwner_var owner(GetOwner());
    VEK_ENSURE_HANDLE(owner, E_UNEXPECTED);
    VekIViewName_var viewName(owner->GetViewName());
    VEK_ENSURE_HANDLE(viewName, E_UNEXPECTED);
    VekITuvParm_var ident(viewName->GetParameter("Ident"));
    VEK_ENSURE_HANDLE(ident, E_UNEXPECTED);
    text = VekBaseUnknown_var(ident.get());
    return text ? S_OK : E_UNEXPECTED;
}

HRESULT VekEMoxViewCalloutSpec::AddCalloutListener(VekBaseUnknown* listener) {
    Observables observables;
    if (!FindObservables(GetOwner(), observables)) return E_UNEXPECTED;
    VEK_ENSURE_TRUE(observables.plane->AddObserver(listener) == S_OK, "", E_UNEXPECTED);
    if (observables.sheet->AddViewsListener(listener) != S_OK) {
        // Half registered is not registered: the plane observable lets the listener go again.
        (void)observables.plane->RemoveObserver(listener);
        VEK_ASSERT_BOOL("");
        return E_UNEXPECTED;
    }
    return S_OK;
}

HRESULT VekEMoxViewCalloutSpec::RemoveCalloutListener(VekBaseUnknown* listener) {
    Observables observables;
    if (!FindObservables(GetOwner(), observables)) return E_UNEXPECTED;
    // Undoes AddCalloutListener in reverse order; a refusal here ends the call before the plane
    // observable is asked.
    VEK_ENSURE_TRUE(observables.sheet->RemoveViewsListener(listener) == S_OK, "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(observables.plane->RemoveObserver(listener) == S_OK, "", E_UNEXPECTED);
    return S_OK;
}
