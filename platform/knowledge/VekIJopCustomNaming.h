// Host interface of the knowledge custom naming of a feature: three flags, a custom name and the publisher under which
// its parameters are named.
#pragma once
#include "VekBaseUnknown.h"
#include "VekIParmPublisher.h"
#include "VekString.h"

inline constexpr VekIID IID_VekIJopCustomNaming = VekIID::Parse("{4B7E21C0-6A3D-4F18-9C25-7D0E1A2B3C04}");

class VekIJopCustomNaming : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIJopCustomNaming)
public:
    virtual bool GetFirstFlag() = 0;
    virtual bool GetSecondFlag() = 0;
    virtual bool GetThirdFlag() = 0;
    virtual VekUnicodeString GetCustomName() = 0;
    virtual VekIParmPublisher_var GetNamingPublisher() = 0;
};
VEK_DECLARE_HANDLE(VekIJopCustomNaming);
