// Interface of an object's visualization model events: objects are chained (view, make-up, sheet, ...) so that a
// notification dispatched on one travels up the chain. The stand-in records each dispatch in VekDraftingRecorder.
//   ConnectTo(parent)       the object's events go on to parent (null disconnects); E_INVALIDARG for the object itself
//   GetConnection(out)      the parent, with a reference; null when none
//   Dispatch(notification)  records the notification at this object and every object up the chain
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIModelEvents = VekIID::Parse("{3A9C5E70-2D14-4B86-A1F5-6C0E8B2D4F09}");

class VekIModelEvents : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIModelEvents)
public:
    virtual HRESULT ConnectTo(VekBaseUnknown* parent) = 0;
    virtual HRESULT GetConnection(VekBaseUnknown** parent) = 0;
    virtual HRESULT Dispatch(const char* notification) = 0;
};
VEK_DECLARE_HANDLE(VekIModelEvents);
