// Interface of a knowledge parameter: a named value, here a text (the parts of a view name, a section's name).
//   GetValue(out)   the value, empty when none was given
//   SetValue(v)     recorded like any attribute write
#pragma once
#include "VekBaseUnknown.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekITuvParm = VekIID::Parse("{7FCC929A-EC1B-4A50-85CA-51EAEA984155}");

class VekITuvParm : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITuvParm)
public:
    virtual HRESULT GetValue(VekUnicodeString& value) = 0;
    virtual HRESULT SetValue(const VekUnicodeString& value) = 0;
};
VEK_DECLARE_HANDLE(VekITuvParm);
