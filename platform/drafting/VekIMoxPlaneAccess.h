// Interface of a plane made by the layout object factory on a subset of a view.
//   Get2DElement(out)   the 2D element of the view that defines the plane (the subset's first input), with a
//                       reference; E_FAIL and null when the subset or its input is gone
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxPlaneAccess = VekIID::Parse("{32EE6D10-C50A-4BA5-830D-42BEEDA3D8DB}");

class VekIMoxPlaneAccess : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxPlaneAccess)
public:
    virtual HRESULT Get2DElement(VekBaseUnknown** element) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxPlaneAccess);
