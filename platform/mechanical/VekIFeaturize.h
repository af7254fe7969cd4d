// Interface of a body element that can be made a persistent B-rep feature in one call, by flags.
//   Featurize(flags, out)   S_OK with a new "BRepFeature" (no father yet) in the element's container; E_INVALIDARG
//                           for flags without MfPermanentBody; E_FAIL when the element is gone
#pragma once
#include "VekBaseUnknown.h"
#include "VekIMfBRep.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIFeaturize = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D11}");

// Featurization flags of the host.
enum VekMfFeaturizeFlags : int { MfPermanentBody = 0x1, MfMonoFond = 0x2 };

class VekIFeaturize : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIFeaturize)
public:
    virtual HRESULT Featurize(int flags, VekIMfBRep_var& brep) = 0;
};
VEK_DECLARE_HANDLE(VekIFeaturize);
