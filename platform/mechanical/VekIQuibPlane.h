// Interface that marks a feature as a wireframe plane; it has no operations.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIQuibPlane = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D06}");

class VekIQuibPlane : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIQuibPlane)
};
VEK_DECLARE_HANDLE(VekIQuibPlane);
