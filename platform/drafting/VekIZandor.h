// Interface that marks a feature as the root of a 2D layout; it has no operations.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIZandor = VekIID::Parse("{3A9C5E70-2D14-4B86-A1F5-6C0E8B2D4F08}");

class VekIZandor : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIZandor)
};
VEK_DECLARE_HANDLE(VekIZandor);
