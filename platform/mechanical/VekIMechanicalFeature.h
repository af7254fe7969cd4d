// Host interface of a mechanical feature. Only the part lookup is modelled on this platform.
#pragma once
#include "VekBaseUnknown.h"
#include "VekIContainer.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMechanicalFeature = VekIID::Parse("{267C2816-667D-4B46-A950-F1CB449C5323}");

class VekIMechanicalFeature : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMechanicalFeature)
public:
    virtual VekIContainer_var GetPart() = 0;
};
VEK_DECLARE_HANDLE(VekIMechanicalFeature);
