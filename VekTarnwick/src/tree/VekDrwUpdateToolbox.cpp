/*
 * Checks both ends of a dependency, then hands the listener a one-item list through its own
 * AddUpdateDependencies, so the link is made from the dependent's side.
 */
#include "VekDrwUpdateToolbox.h"

#include "VekAssert.h"
#include "VekIDrwUpdateListener.h"
#include "VekIDrwUpdateObservable.h"

HRESULT VekDrwUpdateToolbox::AddUpdateDependency(VekBaseUnknown* listener, VekBaseUnknown* observable) {
    VEK_ENSURE_POINTER(listener, E_UNEXPECTED);
    VEK_ENSURE_POINTER(observable, E_UNEXPECTED);
    VekIDrwUpdateObservable_var dependency(observable);
    VEK_ENSURE_HANDLE(dependency, E_UNEXPECTED);
    VekListValVekBaseUnknown_var dependencies;
    dependencies.Append(VekBaseUnknown_var(dependency->GetImpl()));
    VekIDrwUpdateListener_var dependent(listener);
    VEK_ENSURE_HANDLE(dependent, E_UNEXPECTED);
    // The listener's own failure code is not passed on: a refusal comes back as E_UNEXPECTED.
    VEK_ENSURE_TRUE(SUCCEEDED(dependent->AddUpdateDependencies(dependencies)), "", E_UNEXPECTED);
    return S_OK;
}
