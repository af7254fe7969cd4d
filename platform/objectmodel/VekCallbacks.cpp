/*
 * Each call looks up the publisher's callback manager through ManagerOf and leaves the work to it,
 * so no subscription is stored here.
 */
#include "VekCallbacks.h"

#include "VekAssert.h"
#include "VekIEventPublisher.h"

namespace {

// Null covers three cases alike: no publisher, no event interface, or an interface that has no
// manager to give.
VekCallbackManager* ManagerOf(VekBaseUnknown* publisher) {
    if (publisher == nullptr) return nullptr;
    VekIEventPublisher_var events(publisher);
    return events ? events->GetCallbackManager() : nullptr;
}

}  // namespace

VekCallbackHandle VekAddCallback(VekBaseUnknown* publisher, const std::string& eventName, VekCallbackFunction function,
                                 void* clientData) {
    VekCallbackManager* manager = ManagerOf(publisher);
    VEK_ENSURE_POINTER_MSG(manager, "publisher without events", 0);
    return manager->AddCallback(eventName, function, clientData);
}

HRESULT VekRemoveCallback(VekBaseUnknown* publisher, VekCallbackHandle handle) {
    VekCallbackManager* manager = ManagerOf(publisher);
    if (manager == nullptr) return E_INVALIDARG;
    return manager->RemoveCallback(handle) ? S_OK : S_FALSE;
}

int VekDispatchCallbacks(VekBaseUnknown* publisher, const std::string& eventName, void* eventData) {
    VekCallbackManager* manager = ManagerOf(publisher);
    // An object without a manager counts as zero callbacks run, so it may be dispatched on without
    // asking first.
    return manager ? manager->DispatchCallbacks(eventName, eventData, publisher) : 0;
}
