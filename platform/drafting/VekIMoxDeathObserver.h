// Interface of an observer of a 3D annotation capture's death.
//   OnDeath(capture)   the capture is going away
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxDeathObserver = VekIID::Parse("{3B7F1D86-4E29-4C0A-B5D3-82A6E9C4F170}");

class VekIMoxDeathObserver : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxDeathObserver)
public:
    virtual void OnDeath(VekBaseUnknown* capture) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxDeathObserver);
