// Interface of a drawing container's standards.
//   GetDefaultStandardPtr(out)   the container's default standard (its first), with a reference; E_FAIL when none
#pragma once
#include "VekBaseUnknown.h"
#include "VekIDftStandard.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftStandardManager = VekIID::Parse("{3A9C5E70-2D14-4B86-A1F5-6C0E8B2D4F0C}");

class VekIDftStandardManager : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftStandardManager)
public:
    virtual HRESULT GetDefaultStandardPtr(VekIDftStandard** standard) = 0;
};
VEK_DECLARE_HANDLE(VekIDftStandardManager);
