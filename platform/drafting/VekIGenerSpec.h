// Interface of the generative definition of a view: the plane the view is drawn in, which is the axis of the
// view's sketch (origin and two directions), read and written through the sketch (VekISketch).
//   GetPlane(out)   the sketch's axis
//   SetPlane(plane) writes the sketch's axis (VekISketch::SetAxisData); E_INVALIDARG for a degenerate plane
#pragma once
#include "VekBaseUnknown.h"
#include "VekMathPlane.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIGenerSpec = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C02}");

class VekIGenerSpec : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIGenerSpec)
public:
    virtual HRESULT GetPlane(VekMathPlane& plane) = 0;
    virtual HRESULT SetPlane(const VekMathPlane& plane) = 0;
};
VEK_DECLARE_HANDLE(VekIGenerSpec);
