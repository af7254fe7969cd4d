// Interface of the layout object factory of a part (on its part container): the profiles, planes and axes made on
// subsets of a view's 2D geometry. Each new object points at its subset and is handed out with a reference;
// creations are recorded in the current transaction.
//   CreateProfile(subset, support, out)   a "ProfileMox" under the subset's view, with the support (or none) as its
//                                         profile plane
//   CreatePlane(subset, out) / CreateAxis(subset, out)   a "PlaneMox" / "AxisMox" under the part's 3D reference
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIZandorObjectFactory = VekIID::Parse("{9966CD6A-9E5D-464A-B11A-635B146E5833}");

class VekIZandorObjectFactory : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIZandorObjectFactory)
public:
    virtual HRESULT CreateProfile(VekBaseUnknown* subset, VekBaseUnknown* support, VekBaseUnknown** profile) = 0;
    virtual HRESULT CreatePlane(VekBaseUnknown* subset, VekBaseUnknown** plane) = 0;
    virtual HRESULT CreateAxis(VekBaseUnknown* subset, VekBaseUnknown** axis) = 0;
};
VEK_DECLARE_HANDLE(VekIZandorObjectFactory);
