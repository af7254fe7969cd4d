// Interface of a 2D point of a sketch.
//   GetCoordinates(x, y)   its coordinates in sketch coordinates
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekI2DPoint = VekIID::Parse("{4ED87D7C-CD26-4C92-92EC-E3191B9F41C7}");

class VekI2DPoint : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI2DPoint)
public:
    virtual HRESULT GetCoordinates(double& x, double& y) = 0;
};
VEK_DECLARE_HANDLE(VekI2DPoint);
