/*
 * Gathers one answer and one count over a run of listeners.
 */
#include "VekDrwUpdateDependencyCheckOper.h"

#include "VekAssert.h"
#include "VekDrwUpdateObservableComp.h"
#include "VekIDrwUpdateObservable.h"

HRESULT VekDrwUpdateDependencyCheckOper::Run(VekBaseUnknown* listener) {
    // Counted before the early return, so the count covers every listener even once the answer is
    // false.
    if (VekDrwUpdateObservableComp::ComponentOf(listener) == nullptr) ++unfollowed_;
    if (!result_) return S_OK;
    VekIDrwUpdateObservable_var dependency(listener);
    VEK_ENSURE_HANDLE(dependency, S_OK);
    result_ = dependency->IsUpToDate();
    return S_OK;
}
