// Interface of a subset's own data: its deletion and its output dimension and domain count.
//   DeleteSubset() / RemoveSubset()        delete the subset feature
//   Get/SetOutputDomainsNb, Get/SetOutputDimension
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIZandorSubsetDataManager = VekIID::Parse("{3870122F-2BA9-4B2E-A274-A0BC352677A1}");

class VekIZandorSubsetDataManager : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIZandorSubsetDataManager)
public:
    virtual HRESULT DeleteSubset() = 0;
    virtual HRESULT RemoveSubset() = 0;
    virtual HRESULT GetOutputDomainsNb(int& count) = 0;
    virtual HRESULT SetOutputDomainsNb(int count) = 0;
    virtual HRESULT GetOutputDimension(int& dimension) = 0;
    virtual HRESULT SetOutputDimension(int dimension) = 0;
};
VEK_DECLARE_HANDLE(VekIZandorSubsetDataManager);
