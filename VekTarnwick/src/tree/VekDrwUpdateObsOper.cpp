#include "VekDrwUpdateObsOper.h"

#include "VekAssert.h"
#include "VekIDrwAppUpdateListener.h"
#include "VekIDrwUpdateListener.h"

VekDrwUpdateObsOper::VekDrwUpdateObsOper(const VekIID& iid, VekBaseUnknown* source, unsigned char status)
    : status_(status), source_(source), iid_(&iid) {}

HRESULT VekDrwUpdateObsOper::Run(VekBaseUnknown* listener) {
    VEK_ENSURE_POINTER(source_, E_UNEXPECTED);
    VEK_ENSURE_POINTER(listener, E_UNEXPECTED);
    // The answer is the interface asked for; the handle releases it whichever branch runs.
    VekBaseUnknown_var itf;
    VEK_ENSURE_TRUE(SUCCEEDED(listener->QueryInterface(*iid_, VekOut(itf))), "", E_UNEXPECTED);
    VEK_ENSURE_POINTER(itf, E_UNEXPECTED);
    if (*iid_ == IID_VekIDrwUpdateListener) {
        static_cast<VekIDrwUpdateListener*>(itf.get())->OnDrwUpdateEvent(source_, status_);
    } else if (*iid_ == IID_VekIDrwAppUpdateListener) {
        static_cast<VekIDrwAppUpdateListener*>(itf.get())->OnDrwUpdateEvent(source_, status_);
    } else {
        // Only the two listener interfaces carry the event.
        VEK_ASSERT_MSG("Illegal call");
        return E_INVALIDARG;
    }
    return S_OK;
}
