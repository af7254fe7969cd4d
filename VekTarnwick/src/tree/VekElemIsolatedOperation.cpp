/*
 * Carries the arguments of one isolation notice from the constructor to Run, which passes them to
 * the listener it is given.
 */
#include "VekElemIsolatedOperation.h"

#include "VekAssert.h"
#include "VekIViewElemIsolateObserver.h"
#include "VekLayoutClass.h"

// Free-standing: it extends no feature type (its late type is "0").
VEK_DEFINE_LAYOUT_CLASS(VekElemIsolatedOperation, VekMetaClass::KindFreeStanding, VekDbiInvokeOperation::MetaObject(),
                        "0")

VekElemIsolatedOperation::VekElemIsolatedOperation(VekBaseUnknown* plug, VekBaseUnknown* context,
                                                   const VekListValVekBaseUnknown_var& elements)
    : plug_(plug), context_(context), elements_(elements) {}

HRESULT VekElemIsolatedOperation::Run(VekBaseUnknown* listener) {
    VekIViewElemIsolateObserver_var observer(listener);
    // A listener without the observer interface fails with E_UNEXPECTED, but an observer's own
    // answer is dropped and S_OK returned.
    VEK_ENSURE_HANDLE(observer, E_UNEXPECTED);
    (void)observer->OnElementsIsolated(plug_, context_, elements_);
    return S_OK;
}
