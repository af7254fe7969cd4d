// Interface of a profile made by the layout object factory: the subset it is made on and the plane it lies in.
//   GetSubset(out)             the subset, with a reference; E_FAIL and null when the profile has none
//   GetProfilePlane(out)       the profile plane, with a reference; E_FAIL and null while there is none
//   SetProfilePlane(plane)     writes it (recorded); null clears it
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxProfileAccess = VekIID::Parse("{162DEA20-9994-422F-B023-FEE1D50117B2}");

class VekIMoxProfileAccess : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxProfileAccess)
public:
    virtual HRESULT GetSubset(VekBaseUnknown** subset) = 0;
    virtual HRESULT GetProfilePlane(VekBaseUnknown** plane) = 0;
    virtual HRESULT SetProfilePlane(VekBaseUnknown* plane) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxProfileAccess);
