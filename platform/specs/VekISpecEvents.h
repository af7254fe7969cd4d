// Interface naming a feature's change notification: fired on the feature (VekAddCallback on the feature) whenever
// its up-to-date state may have changed: when it goes out of date, after an update, and when it is deleted or
// brought back by undo; and the name of the notification fired on a feature when it goes away: when it is deleted
// (not when an undo or redo takes it away) and when its document closes, while the feature still has its container.
//   GetSpecEventName()         "VekSpecChanged"
//   GetSpecDeleteEventName()   "VekSpecDeleted"
#pragma once
#include <string>

#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISpecEvents = VekIID::Parse("{6D2B1F32-8C4E-4B21-AF72-1C3D5E7F9B05}");

class VekISpecEvents : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISpecEvents)
public:
    virtual const std::string& GetSpecEventName() = 0;
    virtual const std::string& GetSpecDeleteEventName() = 0;
};
VEK_DECLARE_HANDLE(VekISpecEvents);
