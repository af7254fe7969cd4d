// Interface of objects that publish named events (documents, features): the manager that holds their callbacks.
// Clients subscribe through VekAddCallback / VekRemoveCallback (VekCallbacks.h).
#pragma once
#include "VekBaseUnknown.h"
#include "VekCallbackManager.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIEventPublisher = VekIID::Parse("{5C1A0E21-7B3D-4A10-9E61-0B2F4C6D8A06}");

class VekIEventPublisher : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIEventPublisher)
public:
    virtual VekCallbackManager* GetCallbackManager() = 0;
};
VEK_DECLARE_HANDLE(VekIEventPublisher);
