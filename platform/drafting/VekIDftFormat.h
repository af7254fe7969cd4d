// Interface of a sheet format of a drafting standard (a "DftFormat" feature).
//   GetName(out)   the format's name ("A4", ...)
#pragma once
#include "VekBaseUnknown.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftFormat = VekIID::Parse("{3A9C5E70-2D14-4B86-A1F5-6C0E8B2D4F04}");

class VekIDftFormat : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftFormat)
public:
    virtual HRESULT GetName(VekUnicodeString& name) = 0;
};
VEK_DECLARE_HANDLE(VekIDftFormat);
