// Interface of a knowledge object that can be switched off: an inactive formula is not applied.
//   SetActivity(a)    1 active, 0 inactive; other values E_INVALIDARG
//   GetActivity(out)  the activity
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIJopActivable = VekIID::Parse("{057A041A-795C-497A-9097-1493826C8D21}");

class VekIJopActivable : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIJopActivable)
public:
    virtual HRESULT SetActivity(int activity) = 0;
    virtual HRESULT GetActivity(int& activity) = 0;
};
VEK_DECLARE_HANDLE(VekIJopActivable);
