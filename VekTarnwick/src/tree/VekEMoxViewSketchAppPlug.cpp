#include "VekEMoxViewSketchAppPlug.h"

#include "VekAssert.h"
#include "VekElemIsolatedOperation.h"
#include "VekIViewElemIsolateObserver.h"
#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxViewSketchAppPlug, 2, VekBaseUnknown::MetaObject(), "ViewMox")

HRESULT VekEMoxViewSketchAppPlug::AfterIsolation(VekBaseUnknown* context,
                                                 const VekListValVekBaseUnknown_var& elements) {
    if (context == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    VekElemIsolatedOperation operation(static_cast<VekISketchApplPlug*>(this), context, elements);
    (void)isolateObservers_.InvokeClients(&operation, 1);
    return S_OK;
}

HRESULT VekEMoxViewSketchAppPlug::AddIsolateObserver(VekBaseUnknown* observer) {
    VekIViewElemIsolateObserver_var check(observer);
    if (!check) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    return isolateObservers_.AddListener(observer);
}

HRESULT VekEMoxViewSketchAppPlug::RemoveIsolateObserver(VekBaseUnknown* observer) {
    VekIViewElemIsolateObserver_var check(observer);
    if (!check) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    return isolateObservers_.RemoveListener(observer);
}
