// Names of the events a feature fires on itself (subscribe with VekAddCallback on the feature):
//   UpdateEvent       after Update brought the feature up to date
//   UpdateStampEvent  after the update, for clients that follow the feature's time stamp
// The change notification and the deletion notification are named by the feature's VekISpecEvents.
#pragma once

class VekSpecNewEvents {
public:
    static constexpr const char* UpdateEvent = "VekSpecUpdate";
    static constexpr const char* UpdateStampEvent = "VekSpecUpdateStamp";
    static constexpr const char* SpecChangedEvent = "VekSpecChanged";
    static constexpr const char* SpecDeletedEvent = "VekSpecDeleted";
};
