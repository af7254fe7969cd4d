// Interface of a planar face of a body: its plane and its boundary polygon, as they were given.
//   GetFacePlane(out)   S_OK with the nine values written (origin, first and second direction); E_FAIL when none
//   GetPoints(out)      S_OK, appending the polygon's points in order; E_FAIL when none are stored
//   GetNormal(out)      S_OK with the outward unit normal (first direction x second direction); E_FAIL when none
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekMathPlane.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIPlanarFace = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D08}");

using VekListOfMathPoint = VekListVal<VekMathPoint>;

class VekIPlanarFace : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIPlanarFace)
public:
    virtual HRESULT GetFacePlane(VekMathPlane& plane) = 0;
    virtual HRESULT GetPoints(VekListOfMathPoint& points) = 0;
    virtual HRESULT GetNormal(VekMathVector& normal) = 0;
};
VEK_DECLARE_HANDLE(VekIPlanarFace);
