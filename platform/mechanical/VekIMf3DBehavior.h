// Interface of the 3D behaviour of a mechanical object. On this platform only the third query is modelled.
//   IsASolid() / IsADatum()   not modelled: 0, logged "Not Implemented"
//   IsActive()                1 while the object is active in its part, else 0 (the layout objects of the layout
//                             object factory start active; VekMf3DBehaviorExt::SetActive changes that)
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMf3DBehavior = VekIID::Parse("{FB762EBF-1826-4199-ADC2-6EFCD1F60709}");

class VekIMf3DBehavior : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMf3DBehavior)
public:
    virtual int IsASolid() = 0;
    virtual int IsADatum() = 0;
    virtual int IsActive() = 0;
};
VEK_DECLARE_HANDLE(VekIMf3DBehavior);
