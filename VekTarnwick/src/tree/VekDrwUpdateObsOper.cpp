#include "VekDrwUpdateObsOper.h"

#include "VekAssert.h"
#include "VekIDrwAppUpdateListener.h"
#include "VekIDrwUpdateListener.h"

VekDrwUpdateObsOper::VekDrwUpdateObsOper(const VekIID& iid, VekBaseUnknown* source, unsigned char status)
    : status_(status), source_(source), iid_(&iid) {}

HRESULT VekDrwUpdateObsOper::Run(VekBaseUnknown* listener) {
    if (source_ == nullptr || listener == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    void* itf = nullptr;
    if (FAILED(listener->QueryInterface(*iid_, &itf))) {
        VEK_ASSERT_BOOL("");
        return E_UNEXPECTED;
    }
    if (itf == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    if (*iid_ == IID_VekIDrwUpdateListener) {
        VekIDrwUpdateListener_var told = VekIDrwUpdateListener_var::Adopt(static_cast<VekIDrwUpdateListener*>(itf));
        told->OnDrwUpdateEvent(source_, status_);
    } else if (*iid_ == IID_VekIDrwAppUpdateListener) {
        VekIDrwAppUpdateListener_var told =
            VekIDrwAppUpdateListener_var::Adopt(static_cast<VekIDrwAppUpdateListener*>(itf));
        told->OnDrwUpdateEvent(source_, status_);
    } else {
        // Only the two listener interfaces carry the event; the answer still holds a reference.
        static_cast<VekBaseUnknown*>(itf)->Release();
        VEK_ASSERT_MSG("Illegal call");
        return E_INVALIDARG;
    }
    return S_OK;
}
