// Host interface of the attributes of a knowledge instance: the value operations of VekIInstance, alone.
#pragma once
#include "VekBaseUnknown.h"
#include "VekString.h"
#include "VekTuvValue.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIInstanceAttributes = VekIID::Parse("{71C4D2E8-5A93-4B0F-8E26-3D9A1F7C5B42}");

class VekIInstanceAttributes : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIInstanceAttributes)
public:
    virtual HRESULT SetValue(const VekUnicodeString& name, const VekTuvValue& value) = 0;
    virtual HRESULT GetValue(const VekUnicodeString& name, VekTuvValue& value) = 0;
    virtual HRESULT GetOwner(VekBaseUnknown_var& owner) = 0;
};
VEK_DECLARE_HANDLE(VekIInstanceAttributes);
