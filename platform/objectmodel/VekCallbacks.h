// Event subscription on any publisher (an object answering VekIEventPublisher): the host's AddCallback and
// RemoveCallback. A publisher that publishes nothing, a null publisher or function gives 0 and a log line.
#pragma once
#include <string>

#include "VekCallbackManager.h"
#include "VekStatus.h"

class VekBaseUnknown;

VekCallbackHandle VekAddCallback(VekBaseUnknown* publisher, const std::string& eventName, VekCallbackFunction function,
                                 void* clientData);
// S_OK, S_FALSE for an unknown handle, E_INVALIDARG for a publisher without events.
HRESULT VekRemoveCallback(VekBaseUnknown* publisher, VekCallbackHandle handle);
// Calls the publisher's callbacks of eventName; answers how many ran.
int VekDispatchCallbacks(VekBaseUnknown* publisher, const std::string& eventName, void* eventData);
