// Interface of the owner of a view name: the view-name feature (prefix, ident, suffix) aggregated by a view.
//   GetViewName()    the view-name feature, null when the view has none
//   GetNameParm()    the knowledge parameter of the name, held in the owner's attribute "Name"; null ("ON POINTER "
//                    logged) when the owner has no such attribute or it holds nothing
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIViewNameOwner = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C04}");

class VekIViewNameOwner : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIViewNameOwner)
public:
    virtual VekBaseUnknown_var GetViewName() = 0;
    virtual VekBaseUnknown_var GetNameParm() = 0;
};
VEK_DECLARE_HANDLE(VekIViewNameOwner);
