// Interface of a listener of a filterable object's status (the object's "MOX_FILTER" observable).
//   OnFilterableStatusChanged(object, oldStatus, newStatus)   statuses as VekIMoxVisuFilterable gives them
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxVisuFilterableListener = VekIID::Parse("{5E0B7C23-91D4-4A6F-B832-0F4E6A1D9C57}");

class VekIMoxVisuFilterable;

class VekIMoxVisuFilterableListener : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxVisuFilterableListener)
public:
    virtual void OnFilterableStatusChanged(VekIMoxVisuFilterable* object, unsigned int oldStatus,
                                           unsigned int newStatus) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxVisuFilterableListener);
