#include "VekDrwUpdateToolbox.h"

#include "VekAssert.h"
#include "VekIDrwUpdateListener.h"
#include "VekIDrwUpdateObservable.h"

HRESULT VekDrwUpdateToolbox::AddUpdateDependency(VekBaseUnknown* listener, VekBaseUnknown* observable) {
    if (listener == nullptr || observable == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    VekIDrwUpdateObservable_var dependency(observable);
    if (!dependency) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    VekListValVekBaseUnknown_var dependencies;
    dependencies.Append(VekBaseUnknown_var(dependency->GetImpl()));
    VekIDrwUpdateListener_var dependent(listener);
    if (!dependent) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    if (FAILED(dependent->AddUpdateDependencies(dependencies))) {
        VEK_ASSERT_BOOL("");
        return E_UNEXPECTED;
    }
    return S_OK;
}
