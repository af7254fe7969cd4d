// Host interface of the root of a container's knowledge literals: its publisher and its identifier. Declared here
// until the platform offers its knowledge area.
#pragma once
#include "VekExport.h"
#include "VekIParmPublisher.h"
#include "VekString.h"

inline constexpr VekIID IID_VekILiteralsRoot = VekIID::Parse("{4B7E21C0-6A3D-4F18-9C25-7D0E1A2B3C02}");

class VEK_EXPORT VekILiteralsRoot : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekILiteralsRoot)
public:
    virtual VekIParmPublisher_var GetLiteralsPublisher() = 0;
    virtual VekString GetRootIdentifier() = 0;
};
VEK_DECLARE_HANDLE(VekILiteralsRoot);
