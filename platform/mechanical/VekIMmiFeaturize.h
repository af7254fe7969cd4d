// Interface of a body element made a persistent B-rep feature under two contracts.
//   Featurize(classic, dynamic, out)   S_OK with a new "BRepFeature" (no father yet) in the element's container,
//                                      which keeps the values both contracts were set up with; E_INVALIDARG for a
//                                      missing contract or one not fully set up (eleven and two values); E_FAIL
//                                      when the element is gone
#pragma once
#include "VekBaseUnknown.h"
#include "VekIMfBRep.h"
#include "VekIMmiContracts.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMmiFeaturize = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D14}");

class VekIMmiFeaturize : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMmiFeaturize)
public:
    virtual HRESULT Featurize(VekIMmiBRepFtrContract* classic, VekIMmiContractDynamic* dynamic,
                              VekIMfBRep_var& brep) = 0;
};
VEK_DECLARE_HANDLE(VekIMmiFeaturize);
