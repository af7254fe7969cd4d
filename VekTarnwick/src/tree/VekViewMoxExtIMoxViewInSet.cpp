#include "VekViewMoxExtIMoxViewInSet.h"

#include "VekAssert.h"
#include "VekIView.h"
#include "VekLayoutClass.h"
#include "VekMoxModelToolbox.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewMoxExtIMoxViewInSet, 4, VekIMoxViewInSet::MetaObject(), "ViewMox")

HRESULT VekViewMoxExtIMoxViewInSet::GetViewSet(VekISpecObject** viewSet) {
    if (viewSet == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    *viewSet = nullptr;
    VekIView_var view(GetOwner());
    if (!view) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    return VekMoxModelToolbox::GetViewSet(view.get(), IID_VekISpecObject, reinterpret_cast<void**>(viewSet));
}

int VekMoxRegularViewMox(VekBaseUnknown* object) {
    VekIView_var view(object);
    if (!view) {
        VEK_ASSERT_NULL_HANDLER();
        return 1;
    }
    const int type = view->GetViewType();
    return type == 0 || type == 13 ? 0 : 1;
}
