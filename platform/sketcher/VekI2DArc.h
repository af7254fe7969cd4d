// Interface of a 2D circular arc of a sketch: centre, radius and limits (angles in radians, counter-clockwise
// from the sketch's first direction).
//   SetArc refuses a radius not greater than drafting tolerance 1, or non-finite values, with E_INVALIDARG.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekI2DArc = VekIID::Parse("{8E4A6C10-3B5D-4F21-9A73-5D1E2F3A4B05}");

class VekI2DArc : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI2DArc)
public:
    virtual HRESULT GetCenter(double& x, double& y) = 0;
    virtual HRESULT GetRadius(double& radius) = 0;
    virtual HRESULT GetLimits(double& startAngle, double& endAngle) = 0;
    virtual HRESULT SetArc(double x, double y, double radius, double startAngle, double endAngle) = 0;
};
VEK_DECLARE_HANDLE(VekI2DArc);
