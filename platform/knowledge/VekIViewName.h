// Interface of a view-name feature whose parts are knowledge objects.
//   GetParameter(role)   "Prefix", "Ident" and "Suffix" (parameters) and "Formula" (the naming formula); null for
//                        another role or a part the name does not have
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIViewName = VekIID::Parse("{EEAB5FA9-1894-43D6-9C7D-1A3ECD720529}");

class VekIViewName : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIViewName)
public:
    virtual VekBaseUnknown_var GetParameter(const char* role) = 0;
};
VEK_DECLARE_HANDLE(VekIViewName);
