/*
 * Queries the listener for its observer interface and passes it the held view, ignoring what the
 * observer returns.
 */
#include "VekDbiLinkViewInvoker.h"

#include "VekAssert.h"
#include "VekIDbiLinkViewObserver.h"

HRESULT VekDbiLinkViewInvoker::Run(VekBaseUnknown* listener) {
    VEK_ENSURE_POINTER(listener, E_UNEXPECTED);
    VekIDbiLinkViewObserver_var observer(listener);
    VEK_ENSURE_HANDLE(observer, E_UNEXPECTED);
    (void)observer->OnLinkViewModified(view_.get());
    return S_OK;
}
