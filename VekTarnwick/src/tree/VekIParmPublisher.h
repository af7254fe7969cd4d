// Host interface of a knowledge parameter publisher; the layout only hands the part's publisher on. Declared here
// until the platform offers its knowledge area.
#pragma once
#include "VekExport.h"
#include "VekLayoutInterface.h"

inline constexpr VekIID IID_VekIParmPublisher = VekIID::Parse("{4B7E21C0-6A3D-4F18-9C25-7D0E1A2B3C01}");

class VEK_EXPORT VekIParmPublisher : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIParmPublisher)
};
VEK_DECLARE_HANDLE(VekIParmPublisher);
