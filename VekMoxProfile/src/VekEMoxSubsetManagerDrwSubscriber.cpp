#include "VekEMoxSubsetManagerDrwSubscriber.h"

#include "VekISketchElement.h"
#include "VekIView.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetManagerDrwSubscriber, VekMetaClass::KindDataExtension,
                        VekBaseUnknown::MetaObject(), VekTypeName::SubsetManagerMox)

VekISheetViewsObservable_var VekEMoxSubsetManagerDrwSubscriber::SheetViews() {
    VekISketchElement_var element(GetOwner());
    VekIView_var view;
    if (element) (void)element->GetSketch(IID_VekIView, VekOut(view));
    VekISheet_var sheet = view ? view->GetSheet() : nullptr;
    return VekISheetViewsObservable_var(sheet);
}

HRESULT VekEMoxSubsetManagerDrwSubscriber::Subscribe() {
    if (subscribed_) return S_OK;
    VekISheetViewsObservable_var views = SheetViews();
    if (!views) return E_FAIL;
    const HRESULT rc = views->AddViewsListener(static_cast<VekIDrwSubscriber*>(this));
    if (SUCCEEDED(rc)) subscribed_ = true;
    return rc;
}

HRESULT VekEMoxSubsetManagerDrwSubscriber::Unsubscribe() {
    if (!subscribed_) return S_OK;
    VekISheetViewsObservable_var views = SheetViews();
    if (!views) return E_FAIL;
    const HRESULT rc = views->RemoveViewsListener(static_cast<VekIDrwSubscriber*>(this));
    if (SUCCEEDED(rc)) subscribed_ = false;
    return rc;
}

HRESULT VekEMoxSubsetManagerDrwSubscriber::OnViewAdded(VekBaseUnknown*, VekBaseUnknown*) { return S_OK; }
HRESULT VekEMoxSubsetManagerDrwSubscriber::OnViewRemoved(VekBaseUnknown*, VekBaseUnknown*) { return S_OK; }
HRESULT VekEMoxSubsetManagerDrwSubscriber::OnViewsReordered(VekBaseUnknown*) { return S_OK; }
HRESULT VekEMoxSubsetManagerDrwSubscriber::OnSheetViewsEvent(VekBaseUnknown*, VekBaseUnknown*, int) { return S_OK; }
