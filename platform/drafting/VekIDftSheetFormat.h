// Interface of the format of a sheet, chosen by name among the formats of its drawing.
//   SetFormat(name)   E_INVALIDARG (logged) for a name the drawing does not offer; the format stays
//   GetFormat(out)    the format's name, empty when none was set
#pragma once
#include "VekBaseUnknown.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftSheetFormat = VekIID::Parse("{3A9C5E70-2D14-4B86-A1F5-6C0E8B2D4F06}");

class VekIDftSheetFormat : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftSheetFormat)
public:
    virtual HRESULT SetFormat(const VekUnicodeString& name) = 0;
    virtual HRESULT GetFormat(VekUnicodeString& name) = 0;
};
VEK_DECLARE_HANDLE(VekIDftSheetFormat);
