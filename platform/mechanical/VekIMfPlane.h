// Interface of a plane feature ("Plane"): its origin and two directions, stored exactly as written.
//   GetPlane(out)   S_OK; E_FAIL (output untouched) when the feature holds no valid plane
//   SetPlane(p)     recorded in the current transaction; makes the plane and what depends on it out of date;
//                   a degenerate plane answers E_INVALIDARG and logs, writing nothing
#pragma once
#include "VekBaseUnknown.h"
#include "VekMathPlane.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMfPlane = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D05}");

class VekIMfPlane : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMfPlane)
public:
    virtual HRESULT GetPlane(VekMathPlane& plane) = 0;
    virtual HRESULT SetPlane(const VekMathPlane& plane) = 0;
};
VEK_DECLARE_HANDLE(VekIMfPlane);
