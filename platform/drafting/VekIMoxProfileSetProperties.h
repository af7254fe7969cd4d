// Interface that writes the check flags of a subset or profile.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

// Flags are written one per call, so changing several takes several calls, each with its own
// HRESULT to test.
inline constexpr VekIID IID_VekIMoxProfileSetProperties = VekIID::Parse("{43249701-9525-4092-96C8-E533BAE715B1}");

class VekIMoxProfileSetProperties : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxProfileSetProperties)
public:
    // Reading a flag back needs VekIMoxProfileGetProperties, a separate interface with its own id.
    virtual HRESULT SetCheckG0(bool value) = 0;
    virtual HRESULT SetCheckG1(bool value) = 0;
    virtual HRESULT SetCheckG2(bool value) = 0;
    virtual HRESULT SetCheckConnexity(bool value) = 0;
    virtual HRESULT SetCheckManifold(bool value) = 0;
    virtual HRESULT SetCheckNoIntersection(bool value) = 0;
    virtual HRESULT SetInverted(bool value) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxProfileSetProperties);
