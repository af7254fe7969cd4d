#include "VekDbiLinkViewInvoker.h"

#include "VekAssert.h"
#include "VekIDbiLinkViewObserver.h"

HRESULT VekDbiLinkViewInvoker::Run(VekBaseUnknown* listener) {
    if (listener == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    VekIDbiLinkViewObserver_var observer(listener);
    if (!observer) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    (void)observer->OnLinkViewModified(view_.get());
    return S_OK;
}
