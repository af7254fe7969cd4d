// Host interface of the mechanical properties of a feature. Only the switch-off state is modelled:
//   IsInactive()   non-zero when the feature is switched off and takes no part in updates
#pragma once
#include "VekBaseUnknown.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMechanicalProperties = VekIID::Parse("{1281FDFF-794B-4C2D-B32D-6A1AF3C9E173}");

class VekIMechanicalProperties : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMechanicalProperties)
public:
    virtual int IsInactive() = 0;
};
VEK_DECLARE_HANDLE(VekIMechanicalProperties);
