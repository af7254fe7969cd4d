#include "VekDrwUpdateObsOper.h"

#include "VekAssert.h"
#include "VekIDrwAppUpdateListener.h"
#include "VekIDrwUpdateListener.h"

VekDrwUpdateObsOper::VekDrwUpdateObsOper(const VekIID& iid, VekBaseUnknown* source, unsigned char status)
    : status_(status), source_(source), iid_(&iid) {}

HRESULT VekDrwUpdateObsOper::Run(VekBaseUnknown* listener) {
    VEK_ENSURE_POINTER(source_, E_UNEXPECTED);
    VEK_ENSURE_POINTER(listener, E_UNEXPECTED);
    void* itf = nullptr;
    VEK_ENSURE_TRUE(SUCCEEDED(listener->QueryInterface(*iid_, &itf)), "", E_UNEXPECTED);
    VEK_ENSURE_POINTER(itf, E_UNEXPECTED);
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
