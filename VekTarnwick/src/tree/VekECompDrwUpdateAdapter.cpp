/*
 * Keeps the status of a composite node as a cached value over its dependencies. Most entry points
 * first go through InitUpdateComponent, which wires the node once; after that a status is read
 * from the cache, or worked out by ComputeUpdateStatus and stored with SetStatusCache. Dependency
 * events arrive in Refresh, which recomputes and stores in the same way. AddUpdateDependencies,
 * Refresh and ChangeComponentState initialise only the embedded component at first, since wiring
 * itself runs through AddUpdateDependencies.
 */
#include "VekECompDrwUpdateAdapter.h"

#include "VekAssert.h"
#include "VekIDrwAppUpdateListener.h"
#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekECompDrwUpdateAdapter, VekMetaClass::KindFreeStanding, VekIDrwUpdateObservable::MetaObject(),
                        VekNullLateType)
VEK_DEFINE_FROM_UNKNOWN(VekECompDrwUpdateAdapter, VekImplements, VekIDrwUpdateObservable)

HRESULT VekECompDrwUpdateAdapter::InitUpdateComponent() {
    if (initialised_) return S_OK;
    // Set at once: a failure below is not tried again, and the calls below come back here.
    initialised_ = 1;
    // This runs again in AddUpdateDependencies, Refresh and ChangeComponentState, so it has to
    // accept repeated calls with the same owner.
    VEK_ENSURE_TRUE(SUCCEEDED(component_.InitDrwUpdateComponent(Self())), "", E_UNEXPECTED);
    VekListValVekISpecObject_var features;
    GetUpdateDependencies(features);
    VekListValVekBaseUnknown_var observables;
    // These lists count from 1: with three features the loop reads features[1] to features[3].
    for (int i = 1; i <= features.Size(); ++i) {
        VekIDrwUpdateObservable_var observable(features[i]);
        // A feature that is no update node is reported and skipped, and the others are still
        // wired.
        if (!observable) {
            VEK_ASSERT_NULL_HANDLER();
            continue;
        }
        observables.Append(VekBaseUnknown_var(observable->GetImpl()));
    }
    // This also computes and stores a first status. ComputeUpdateStatus calls back into
    // InitUpdateComponent, which returns at once because the flag is already set.
    VEK_ENSURE_TRUE(SUCCEEDED(AddUpdateDependencies(observables)), "", E_UNEXPECTED);
    // The redraw listener joins after the dependencies, so the status stored by the line above
    // does not reach it.
    VekIDrwAppUpdateListener_var redraw(Self());
    VEK_ENSURE_HANDLE(redraw, E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(AddApplicativeUpdateListener(redraw.get())), "", E_UNEXPECTED);
    return S_OK;
}

// Only computes: the result is not cached here, and callers store it themselves. A failed wiring
// answers true.
bool VekECompDrwUpdateAdapter::ComputeUpdateStatus() {
    VEK_ENSURE_TRUE(SUCCEEDED(InitUpdateComponent()), "", true);
    if (component_.IsGarbaged()) return true;
    // The followed caches give the answer of asking every dependency, unless one must still be asked.
    bool upToDate = true;
    // With two followed dependencies cached as 1 and 0, this returns true and sets upToDate to
    // false. With 1 and -1 it returns false, and the dependencies are asked below.
    if (component_.AnswerFromFollowedDependencies(upToDate)) return upToDate;
    return component_.AreDependenciesUpToDate();
}

bool VekECompDrwUpdateAdapter::IsUpToDate() {
    VEK_ENSURE_TRUE(SUCCEEDED(InitUpdateComponent()), "", true);
    unsigned char cached = 1;
    // On first use the wiring above has normally filled the cache already, so the computation
    // below serves a cache that is unknown. The starting value of cached is not used in that case.
    if (component_.CacheIsValid(cached)) return cached != 0;
    const bool status = ComputeUpdateStatus();
    component_.SetStatusCache(status ? 1 : 0, 1);
    return status;
}

// Wiring comes first, so a node has its own dependencies before it takes on a dependent.
HRESULT VekECompDrwUpdateAdapter::AddUpdateImpact(VekIDrwUpdateListener* listener) {
    if (FAILED(InitUpdateComponent())) return E_UNEXPECTED;
    return component_.AddUpdateImpact(listener);
}

HRESULT VekECompDrwUpdateAdapter::RemoveUpdateImpact(VekIDrwUpdateListener* listener) {
    if (FAILED(InitUpdateComponent())) return E_UNEXPECTED;
    return component_.RemoveUpdateImpact(listener);
}

HRESULT VekECompDrwUpdateAdapter::AddApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) {
    if (FAILED(InitUpdateComponent())) return E_UNEXPECTED;
    return component_.AddApplicativeUpdateListener(listener);
}

HRESULT VekECompDrwUpdateAdapter::RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) {
    if (FAILED(InitUpdateComponent())) return E_UNEXPECTED;
    return component_.RemoveApplicativeUpdateListener(listener);
}

HRESULT VekECompDrwUpdateAdapter::AddUpdateDependencies(const VekListValVekBaseUnknown_var& dependencies) {
    // Does not call InitUpdateComponent directly, because that method calls this one. If an
    // outside caller comes here first, ComputeUpdateStatus below does the full wiring, which
    // re-enters this method for the node's own dependencies.
    VEK_ENSURE_TRUE(SUCCEEDED(component_.InitDrwUpdateComponent(Self())), "", E_UNEXPECTED);
    const HRESULT result = component_.AddUpdateDependencies(dependencies);
    // On refusal the cached status is left as it was.
    if (FAILED(result)) return result;
    // A new out-of-date dependency makes the node out of date at once.
    component_.SetStatusCache(ComputeUpdateStatus() ? 1 : 0, 1);
    return result;
}

void VekECompDrwUpdateAdapter::Refresh(VekBaseUnknown*, unsigned char) {
    VEK_ENSURE_TRUE(SUCCEEDED(component_.InitDrwUpdateComponent(Self())), "", );
    // The status is recomputed rather than taken from the event: if one dependency reports up to
    // date while another is still at 0, the node stays at 0.
    component_.SetStatusCache(ComputeUpdateStatus() ? 1 : 0, 1);
}

HRESULT VekECompDrwUpdateAdapter::ChangeComponentState(int oldState, int newState, VekBaseUnknown* context) {
    VEK_ENSURE_TRUE(SUCCEEDED(component_.InitDrwUpdateComponent(Self())), "", E_UNEXPECTED);
    // The component must take in the new state before IsGarbaged is read below. Nothing here wires
    // the node, so a state change alone does not read its dependencies.
    VEK_ENSURE_TRUE(SUCCEEDED(component_.DoChangeComponentState(oldState, newState, context)), "", E_UNEXPECTED);
    // A node being deleted is up to date and tells its dependents, but asks for no redraw.
    if (component_.IsGarbaged()) component_.SetStatusCache(1, 0);
    return S_OK;
}
