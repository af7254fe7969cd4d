// Host interface of a relation or parameter that a paste brought over with its owner: Restore binds it again to
// the objects its owner now stands with. What it writes is recorded like any write.
#pragma once
#include "VekBaseUnknown.h"
#include "VekMetaClass.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIParmRestore = VekIID::Parse("{6A0F3E51-2B7C-4D18-9E46-8C1D5B7A2F31}");

class VekIParmRestore : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIParmRestore)
public:
    virtual HRESULT Restore() = 0;
};
VEK_DECLARE_HANDLE(VekIParmRestore);
