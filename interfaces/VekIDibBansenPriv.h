// Private side of a reference-line grid feature (BansenMox): owner, working support, plane and shown flag.
#pragma once
#include "VekLayoutInterface.h"
#include "VekMathPlane.h"

extern VEK_EXPORT const VekIID IID_VekIDibBansenPriv;

class VEK_EXPORT VekIDibBansenPriv : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDibBansenPriv)
public:
    virtual VekBaseUnknown_var GetOwner() = 0;
    virtual VekBaseUnknown_var GetSupport() = 0;
    virtual HRESULT SetSupport(const VekBaseUnknown_var& support) = 0;
    virtual HRESULT GetPlane(VekMathPlane& plane) = 0;
    virtual bool IsCompatible() = 0;
    virtual HRESULT SetShown(bool shown) = 0;
    virtual bool GetShown() = 0;
};

VEK_DECLARE_HANDLE(VekIDibBansenPriv);
