// Interface of a 2D curve of a sketch (lines and arcs).
//   GetEndPoints(x1, y1, x2, y2)   its start and end points in sketch coordinates
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekI2DCurve = VekIID::Parse("{F521FC53-41F7-475A-85C6-6EBEDE46F8F6}");

class VekI2DCurve : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI2DCurve)
public:
    virtual HRESULT GetEndPoints(double& x1, double& y1, double& x2, double& y2) = 0;
};
VEK_DECLARE_HANDLE(VekI2DCurve);
