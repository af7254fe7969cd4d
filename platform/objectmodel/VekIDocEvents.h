// Interface of a document's events, subscribed by event name.
//   GetEndUndoRedoEventName()   the notification fired once after each undo or redo step, once every value is restored
//   AddCallback(name, f, data)  registers f for the event; answers its handle, 0 when refused
//   RemoveCallback(handle)      S_OK, or S_FALSE for an unknown handle
#pragma once
#include <string>

#include "VekBaseUnknown.h"
#include "VekCallbackManager.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDocEvents = VekIID::Parse("{5C1A0E21-7B3D-4A10-9E61-0B2F4C6D8A05}");

class VekIDocEvents : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDocEvents)
public:
    virtual const std::string& GetEndUndoRedoEventName() = 0;
    virtual VekCallbackHandle AddCallback(const std::string& eventName, VekCallbackFunction function,
                                          void* clientData) = 0;
    virtual HRESULT RemoveCallback(VekCallbackHandle handle) = 0;
};
VEK_DECLARE_HANDLE(VekIDocEvents);
