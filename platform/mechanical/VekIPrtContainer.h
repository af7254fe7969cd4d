// Interface of the part container "VekPrtCont" of a document: the features of the 3D part live in it.
//   GetPart(out)   S_OK with the part feature ("MechanicalPart"); E_FAIL and null when the container holds none
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIPrtContainer = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D02}");

class VekIPrtContainer : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIPrtContainer)
public:
    virtual HRESULT GetPart(VekISpecObject_var& part) = 0;
};
VEK_DECLARE_HANDLE(VekIPrtContainer);
