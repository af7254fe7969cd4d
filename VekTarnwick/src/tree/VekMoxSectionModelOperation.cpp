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
    if (sender_ == nullptr || object_ == nullptr) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    VekISheetViewsObserver_var observer(listener);
    if (!observer) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    (void)observer->OnSheetViewsEvent(sender_, object_, kind_);
    return S_OK;
}
