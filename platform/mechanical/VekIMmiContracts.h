// The two contracts a featurization by contract is made with, each recording the values it was set up with.
// VekIMmiContractDynamic: eleven options, set in method order; a value out of its range answers E_INVALIDARG and
// records nothing. VekIMmiBRepFtrContract: the classic B-rep feature contract, two options.
//   RecordedValues(out)   the values set so far, in the order of the calls (booleans as 0 and 1)
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMmiContractDynamic = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D12}");
inline constexpr VekIID IID_VekIMmiBRepFtrContract = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D13}");

class VekIMmiContractDynamic : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMmiContractDynamic)
public:
    virtual HRESULT SetSupportLevel(int level) = 0;
    virtual HRESULT SetContextLevel(int level) = 0;
    virtual HRESULT SetFollowContext(bool& follow) = 0;
    virtual HRESULT SetPersistency(int mode) = 0;
    virtual HRESULT SetSharing(int mode) = 0;
    virtual HRESULT SetUpdateMode(int mode) = 0;
    virtual HRESULT SetLinkMode(int mode) = 0;
    virtual HRESULT SetKeepOrientation(bool keep) = 0;
    virtual HRESULT SetSameDocumentOnly(bool same) = 0;
    virtual HRESULT SetAllowRelimitation(bool allow) = 0;
    virtual HRESULT SetRequireTopology(bool require) = 0;
    virtual HRESULT RecordedValues(VekListOfInt& values) = 0;
};
VEK_DECLARE_HANDLE(VekIMmiContractDynamic);

class VekIMmiBRepFtrContract : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMmiBRepFtrContract)
public:
    virtual HRESULT SetMultiDomain(int mode) = 0;
    virtual HRESULT SetPermanent(int mode) = 0;
    virtual HRESULT RecordedValues(VekListOfInt& values) = 0;
};
VEK_DECLARE_HANDLE(VekIMmiBRepFtrContract);
