#include "VekMoxViewsAssociationToolbox.h"

#include "VekAssert.h"
#include "VekMoxViewPlanePrivateToolbox.h"

HRESULT VekMoxViewsAssociationToolbox::IsAssociativeView(VekIMoxView* view) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VekISpecObject* found = nullptr;
    const HRESULT lookup = VekMoxViewPlanePrivateToolbox::GetAxisManager(view, &found);
    const VekISpecObject_var axisManager = VekISpecObject_var::Adopt(found);
    VEK_ENSURE_SUCCESS(lookup, "Internal error", E_FAIL);
    return axisManager ? S_OK : S_FALSE;
}

HRESULT VekMoxViewsAssociationToolbox::UpdateViewMoxPlane(VekIMoxView* view) {
    VEK_ENSURE_POINTER(view, E_UNEXPECTED);
    VEK_ENSURE_TRUE(IsAssociativeView(view) == S_OK, "", E_UNEXPECTED);
    // The axis manager's update from its entity belongs to the association subsystem, which this library does
    // not hold yet.
    return VekNotImplemented();
}
