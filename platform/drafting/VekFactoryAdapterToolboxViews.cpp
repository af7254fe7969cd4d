// The view-side finishing of VekFactoryAdapterToolbox: names, properties and make-ups of new views.
#include "VekAssert.h"
#include "VekDftViewMakeUpAdapter.h"
#include "VekFactoryAdapterToolbox.h"
#include "VekIDescendants.h"
#include "VekIView.h"

namespace {

VekDftViewMakeUpAdapter* MakeUpAdapter(VekBaseUnknown* makeUp) { return VekDftViewMakeUpAdapter::FromUnknown(makeUp); }

}  // namespace

HRESULT VekFactoryAdapterToolbox::FinishViewName(VekBaseUnknown* view, VekBaseUnknown* nameObject) {
    VekIView_var v(view);
    VekIDescendants_var children(view);
    VekISpecObject_var name(nameObject);
    VEK_ENSURE_POINTER(v && children && name && name->IsAKindOfType("DrwViewName") && !name->GetFather(), E_INVALIDARG);
    VEK_ENSURE(!v->GetViewName(), "The view already has a view name", E_FAIL);
    return children->Append(name.get());
}

HRESULT VekFactoryAdapterToolbox::FinishViewProperties(VekBaseUnknown* view) {
    VekIView_var v(view);
    VEK_ENSURE_POINTER(v, E_INVALIDARG);
    // A new view shows its frame through its make-up; the view itself needs only its dress-up.
    return v->GetDressUp() ? S_OK : E_FAIL;
}

HRESULT VekFactoryAdapterToolbox::FinishViewMakeUp(VekBaseUnknown* makeUp) {
    return InitViewMakeUpAttr(makeUp, 0.0, 0.0, 1.0, 0.0);
}

HRESULT VekFactoryAdapterToolbox::FinishSubViewMakeUp(VekBaseUnknown* makeUp) {
    return InitViewMakeUpAttr(makeUp, 0.0, 0.0, 1.0, 0.0);
}

HRESULT VekFactoryAdapterToolbox::InitViewMakeUpAttr(VekBaseUnknown* object, double x, double y, double scale,
                                                     double angle) {
    VekDftViewMakeUpAdapter* adapter = MakeUpAdapter(object);
    VEK_ENSURE_POINTER(adapter, E_INVALIDARG);
    return adapter->InitAttributes(x, y, scale, angle);
}
