// Interface of a feature whose result is geometry.
//   GetBodyResult(out)   S_OK with the object holding the feature's resulting geometry; E_FAIL when none
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIGeometricalElement = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D16}");

class VekIGeometricalElement : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIGeometricalElement)
public:
    virtual HRESULT GetBodyResult(VekBaseUnknown_var& body) = 0;
};
VEK_DECLARE_HANDLE(VekIGeometricalElement);
