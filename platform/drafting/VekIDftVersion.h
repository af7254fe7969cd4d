// Interface of a drafting feature's data version.
//   GetVersion(out)   the version the feature's data was written at
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftVersion = VekIID::Parse("{BAED7314-D9D3-4211-8481-A83DA8AB0592}");

class VekIDftVersion : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftVersion)
public:
    virtual HRESULT GetVersion(int& version) = 0;
};
VEK_DECLARE_HANDLE(VekIDftVersion);
