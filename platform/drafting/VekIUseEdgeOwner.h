// Host interface of a feature that owns use-edge features (imported geometry sets): append, remove, and list what it
// aggregates (VekIDftFamilyOwner).
#pragma once
#include "VekIDftFamilyOwner.h"

inline constexpr VekIID IID_VekIUseEdgeOwner = VekIID::Parse("{6538F039-7F68-44E9-8431-D0D398526F59}");

class VekIUseEdgeOwner : public VekIDftFamilyOwner {
    VEK_DECLARE_INTERFACE(VekIUseEdgeOwner)
};
VEK_DECLARE_HANDLE(VekIUseEdgeOwner);
