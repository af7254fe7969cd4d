// Marker interface of a layout sheet: answering it is how other code recognises one. It has no operations.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxSheet = VekIID::Parse("{D0D8B5C6-4539-4F21-90F7-5A4180BC97EC}");

class VekIMoxSheet : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxSheet)
};
VEK_DECLARE_HANDLE(VekIMoxSheet);
