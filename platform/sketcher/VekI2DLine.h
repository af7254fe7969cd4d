// Interface of a 2D line segment of a sketch.
//   GetOrigin(x, y)       its start point
//   GetDirection(dx, dy)  the unit direction from its start to its end
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekI2DLine = VekIID::Parse("{62C525D8-304D-4E76-8758-FD220CD6EF4B}");

class VekI2DLine : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI2DLine)
public:
    virtual HRESULT GetOrigin(double& x, double& y) = 0;
    virtual HRESULT GetDirection(double& dx, double& dy) = 0;
};
VEK_DECLARE_HANDLE(VekI2DLine);
