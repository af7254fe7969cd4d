// Interface of a 2D ditto: an instance, in a sketch, of a detail drawn once elsewhere.
//   GetDetail(out)   the detail the ditto instantiates ("DittoDetail"); S_FALSE and null when none
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekI2DDitto = VekIID::Parse("{8E4A6C10-3B5D-4F21-9A73-5D1E2F3A4B0C}");

class VekI2DDitto : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI2DDitto)
public:
    virtual HRESULT GetDetail(VekBaseUnknown_var& detail) = 0;
};
VEK_DECLARE_HANDLE(VekI2DDitto);
