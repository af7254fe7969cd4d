// Interface that stamps a drafting feature's data version.
//   SetVersion(version)   records the version the feature's data is now at
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDbiSetVersion = VekIID::Parse("{A0257C3E-4C1D-4665-B431-F597871D3BA5}");

class VekIDbiSetVersion : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDbiSetVersion)
public:
    virtual HRESULT SetVersion(int version) = 0;
};
VEK_DECLARE_HANDLE(VekIDbiSetVersion);
