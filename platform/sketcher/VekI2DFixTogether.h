// Interface of a 2D fix-together: a group of sketch elements that move as one.
//   ListFixedElements(out)   appends the grouped elements ("FixTogetherElements"), in order
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekI2DFixTogether = VekIID::Parse("{8E4A6C10-3B5D-4F21-9A73-5D1E2F3A4B0D}");

class VekI2DFixTogether : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI2DFixTogether)
public:
    virtual HRESULT ListFixedElements(VekListValVekBaseUnknown_var& elements) = 0;
};
VEK_DECLARE_HANDLE(VekI2DFixTogether);
