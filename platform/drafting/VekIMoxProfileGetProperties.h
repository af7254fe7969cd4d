// Interface that reads the check flags of a subset or profile.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

// Each flag comes back through its reference while the HRESULT reports the call itself, so a false
// flag is not a failure.
inline constexpr VekIID IID_VekIMoxProfileGetProperties = VekIID::Parse("{428EF9B7-A569-4310-A230-B8D19A14AED0}");

class VekIMoxProfileGetProperties : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxProfileGetProperties)
public:
    virtual HRESULT GetCheckG0(bool& value) = 0;
    virtual HRESULT GetCheckG1(bool& value) = 0;
    virtual HRESULT GetCheckG2(bool& value) = 0;
    virtual HRESULT GetCheckConnexity(bool& value) = 0;
    virtual HRESULT GetCheckManifold(bool& value) = 0;
    virtual HRESULT GetCheckNoIntersection(bool& value) = 0;
    // Like the other getters, this one has a setter of matching name in
    // VekIMoxProfileSetProperties.
    virtual HRESULT GetInverted(bool& value) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxProfileGetProperties);
