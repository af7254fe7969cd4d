// Owner of a reference-line grid (a view or section): the grid's working support and shown flag.
//   HasBansen()       the owner holds a grid
//   GetSupport(out)   the working support, null when none
//   SetSupport(s)     creates the grid when needed
//   RemoveSupport()   the grid keeps no support
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDibBansenOwner = VekIID::Parse("{410315AB-7A0D-4C06-BB69-CA4B11B2B077}");

class VekIDibBansenOwner : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDibBansenOwner)
public:
    virtual bool HasBansen() = 0;
    virtual HRESULT GetSupport(VekBaseUnknown_var& support) = 0;
    virtual HRESULT SetSupport(VekBaseUnknown* support) = 0;
    virtual HRESULT RemoveSupport() = 0;
    virtual bool GetShown() = 0;
    virtual HRESULT SetShown(bool shown) = 0;
};
VEK_DECLARE_HANDLE(VekIDibBansenOwner);
