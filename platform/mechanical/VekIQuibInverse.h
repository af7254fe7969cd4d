// Interface of an inverse operation on another geometric element (an inverted plane).
//   GetInversedElement(out)   S_OK with the element it inverts; E_FAIL when none
//   GetOrientation()          -1 when it reverses the element, 1 when it keeps it
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIQuibInverse = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D15}");

class VekIQuibInverse : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIQuibInverse)
public:
    virtual HRESULT GetInversedElement(VekISpecObject_var& element) = 0;
    virtual int GetOrientation() = 0;
};
VEK_DECLARE_HANDLE(VekIQuibInverse);
