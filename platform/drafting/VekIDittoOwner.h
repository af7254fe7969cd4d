// Host interface of a feature that owns 2D dittos: append, remove, and list what it
// aggregates (VekIDftFamilyOwner).
#pragma once
#include "VekIDftFamilyOwner.h"

inline constexpr VekIID IID_VekIDittoOwner = VekIID::Parse("{6538F039-7F68-44E9-8431-D0D398526F5A}");

class VekIDittoOwner : public VekIDftFamilyOwner {
    VEK_DECLARE_INTERFACE(VekIDittoOwner)
};
VEK_DECLARE_HANDLE(VekIDittoOwner);
