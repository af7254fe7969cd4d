// Interface of a geometric plane, as the host's geometry answers it on plane features and planar faces.
//   GetMathPlane(out)   S_OK with the plane; E_FAIL (output untouched) when the object holds no valid plane
#pragma once
#include "VekBaseUnknown.h"
#include "VekMathPlane.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekPlane = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D04}");

class VekPlane : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekPlane)
public:
    virtual HRESULT GetMathPlane(VekMathPlane& plane) = 0;
};
VEK_DECLARE_HANDLE(VekPlane);
