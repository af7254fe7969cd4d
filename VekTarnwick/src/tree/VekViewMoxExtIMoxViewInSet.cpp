/*
 * Finds a view's set through the model toolbox at each call, keeping nothing, and tells regular
 * views from fixed ones by their type alone.
 */
#include "VekViewMoxExtIMoxViewInSet.h"

#include "VekAssert.h"
#include "VekIView.h"
#include "VekLayoutClass.h"
#include "VekMoxModelToolbox.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewMoxExtIMoxViewInSet, VekMetaClass::KindStatelessExtension,
                        VekIMoxViewInSet::MetaObject(), VekTypeName::ViewMox)

HRESULT VekViewMoxExtIMoxViewInSet::GetViewSet(VekISpecObject** viewSet) {
    // The out pointer is cleared before the owner is queried, so a failed query leaves null.
    VEK_ENSURE_POINTER(viewSet, E_UNEXPECTED);
    *viewSet = nullptr;
    VekIView_var view(GetOwner());
    VEK_ENSURE_HANDLE(view, E_UNEXPECTED);
    // The toolbox's status goes back unchanged, S_FALSE included.
    return VekMoxModelToolbox::GetViewSet(view.get(), IID_VekISpecObject, reinterpret_cast<void**>(viewSet));
}

int VekMoxRegularViewMox(VekBaseUnknown* object) {
    VekIView_var view(object);
    VEK_ENSURE_HANDLE(view, 1);
    const int type = view->GetViewType();
    return type == 0 || type == 13 ? 0 : 1;
}
