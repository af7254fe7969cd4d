// Interface of the part feature ("MechanicalPart"): what the 3D part is made of.
//   ListPlanes(out)     appends the part's planes, the standard ones first (xy, yz, zx), then those added
//   ListBodies(out)     appends the bodies, the main body first
//   ListSketches(out)   appends the part's sketches
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIPrtPart = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D03}");

class VekIPrtPart : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIPrtPart)
public:
    virtual HRESULT ListPlanes(VekListValVekISpecObject_var& planes) = 0;
    virtual HRESULT ListBodies(VekListValVekISpecObject_var& bodies) = 0;
    virtual HRESULT ListSketches(VekListValVekISpecObject_var& sketches) = 0;
};
VEK_DECLARE_HANDLE(VekIPrtPart);
