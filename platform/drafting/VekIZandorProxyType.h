// Host interface that marks a feature as the proxy of a layout in its part; it has no operations.
#pragma once
#include "VekBaseUnknown.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIZandorProxyType = VekIID::Parse("{4B7E21C0-6A3D-4F18-9C25-7D0E1A2B3C05}");

class VekIZandorProxyType : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIZandorProxyType)
};
VEK_DECLARE_HANDLE(VekIZandorProxyType);
