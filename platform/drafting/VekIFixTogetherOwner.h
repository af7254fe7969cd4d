// Host interface of a feature that owns 2D fix-togethers: append, remove, and list what it
// aggregates (VekIDftFamilyOwner).
#pragma once
#include "VekIDftFamilyOwner.h"

inline constexpr VekIID IID_VekIFixTogetherOwner = VekIID::Parse("{6538F039-7F68-44E9-8431-D0D398526F5B}");

class VekIFixTogetherOwner : public VekIDftFamilyOwner {
    VEK_DECLARE_INTERFACE(VekIFixTogetherOwner)
};
VEK_DECLARE_HANDLE(VekIFixTogetherOwner);
