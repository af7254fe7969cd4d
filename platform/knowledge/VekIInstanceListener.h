// Host interface of a listener of a knowledge instance: told of each advise call on the instance.
//   OnInstanceEvent(instance, event, detail)   event: a VekInstanceEvent; detail: the attribute or event name
#pragma once
#include "VekBaseUnknown.h"
#include "VekString.h"
#include "VekVar.h"

enum class VekInstanceEvent {
    AttributeChanged,
    DynamicAttributeAdded,
    DynamicAttributeRemoved,
    DynamicAttributeRenamed,
    Removed,
    Modification,
    TypeChanged,
    SpecificEvent
};

inline constexpr VekIID IID_VekIInstanceListener = VekIID::Parse("{71C4D2E8-5A93-4B0F-8E26-3D9A1F7C5B40}");

class VekIInstanceListener : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIInstanceListener)
public:
    virtual void OnInstanceEvent(VekBaseUnknown* instance, VekInstanceEvent event, const VekUnicodeString& detail) = 0;
};
VEK_DECLARE_HANDLE(VekIInstanceListener);
