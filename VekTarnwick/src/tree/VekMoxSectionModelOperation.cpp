/*
 * Carries one sheet event to a listener: the constructor references both objects, so they stay
 * alive while the operation is dispatched, and Run can serve several listeners in turn because it
 * changes no member.
 */
#include "VekMoxSectionModelOperation.h"

#include "VekAssert.h"
#include "VekISheetViewsObserver.h"

VekMoxSectionModelOperation::VekMoxSectionModelOperation(VekBaseUnknown* sender, VekBaseUnknown* object, int kind)
    : sender_(sender), object_(object), kind_(kind) {
    if (sender_ != nullptr) sender_->AddRef();
    if (object_ != nullptr) object_->AddRef();
}

VekMoxSectionModelOperation::~VekMoxSectionModelOperation() {
    if (object_ != nullptr) object_->Release();
    if (sender_ != nullptr) sender_->Release();
}

HRESULT VekMoxSectionModelOperation::Run(VekBaseUnknown* listener) {
    VEK_ENSURE_HANDLE(sender_, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(object_, E_UNEXPECTED);
    VekISheetViewsObserver_var observer(listener);
    VEK_ENSURE_HANDLE(observer, E_UNEXPECTED);
    (void)observer->OnSheetViewsEvent(sender_, object_, kind_);
    return S_OK;
}
