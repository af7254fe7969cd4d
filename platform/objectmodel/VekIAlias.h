// Interface of the name an object shows to the user.
//   SetAlias(name)  renames the object (an implementation may ignore it)
//   GetAlias()      the shown name
#pragma once
#include "VekBaseUnknown.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIAlias = VekIID::Parse("{5C1A0E21-7B3D-4A10-9E61-0B2F4C6D8A04}");

class VekIAlias : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIAlias)
public:
    virtual void SetAlias(const VekUnicodeString& name) = 0;
    virtual VekUnicodeString GetAlias() = 0;
};
VEK_DECLARE_HANDLE(VekIAlias);
