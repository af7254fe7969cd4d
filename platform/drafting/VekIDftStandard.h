// Interface of a drafting standard (a "DftStandard" feature of a drawing container): its name, its sheet formats
// and its integer parameters by name (such as "ViewsSet.NamingStrategy").
//   GetIntegerParameter(name, out)   S_OK, E_FAIL when the standard has no such parameter (out untouched)
//   SetIntegerParameter(name, v)     creates or rewrites it (recorded)
//   GetFormatNames(out) / SetFormatNames(names)   the formats a drawing finished with this standard offers
#pragma once
#include <string>
#include <vector>

#include "VekBaseUnknown.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftStandard = VekIID::Parse("{3A9C5E70-2D14-4B86-A1F5-6C0E8B2D4F0B}");

class VekIDftStandard : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftStandard)
public:
    virtual VekUnicodeString GetName() = 0;
    virtual HRESULT GetIntegerParameter(const char* name, int& value) = 0;
    virtual HRESULT SetIntegerParameter(const char* name, int value) = 0;
    virtual HRESULT GetFormatNames(std::vector<std::string>& names) = 0;
    virtual HRESULT SetFormatNames(const std::vector<std::string>& names) = 0;
};
VEK_DECLARE_HANDLE(VekIDftStandard);
