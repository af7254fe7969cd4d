/*
 * Keeps a list of isolation observers for a layout view's sketch and passes them each isolation as
 * one operation object. Observers are checked for the right interface when added or removed, so
 * AfterIsolation can invoke the list without checking again.
 */
#include "VekEMoxViewSketchAppPlug.h"

#include "VekAssert.h"
#include "VekElemIsolatedOperation.h"
#include "VekIViewElemIsolateObserver.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxViewSketchAppPlug, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(),
                        VekTypeName::ViewMox)

HRESULT VekEMoxViewSketchAppPlug::AfterIsolation(VekBaseUnknown* context,
                                                 const VekListValVekBaseUnknown_var& elements) {
    VEK_ENSURE_POINTER(context, E_UNEXPECTED);
    // The operation is a local that ends with this call, so an observer must not keep its address.
    VekElemIsolatedOperation operation(static_cast<VekISketchApplPlug*>(this), context, elements);
    (void)isolateObservers_.InvokeClients(&operation, 1);
    return S_OK;
}

HRESULT VekEMoxViewSketchAppPlug::AddIsolateObserver(VekBaseUnknown* observer) {
    VekIViewElemIsolateObserver_var check(observer);
    VEK_ENSURE_HANDLE(check, E_UNEXPECTED);
    return isolateObservers_.AddListener(observer);
}

HRESULT VekEMoxViewSketchAppPlug::RemoveIsolateObserver(VekBaseUnknown* observer) {
    VekIViewElemIsolateObserver_var check(observer);
    // A null observer fails this check too and never reaches the list.
    VEK_ENSURE_HANDLE(check, E_UNEXPECTED);
    return isolateObservers_.RemoveListener(observer);
}
