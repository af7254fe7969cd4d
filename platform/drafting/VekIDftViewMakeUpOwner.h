// Interface of an object that owns its make-up directly (a section): GetMakeUp(out) gives the make-up with a
// reference, null when it has none.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDftViewMakeUpOwner = VekIID::Parse("{5C2E8A40-7B19-4D63-9E05-1F4A6B3C2D21}");

class VekIDftViewMakeUpOwner : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDftViewMakeUpOwner)
public:
    virtual HRESULT GetMakeUp(VekBaseUnknown** makeUp) = 0;
};
VEK_DECLARE_HANDLE(VekIDftViewMakeUpOwner);
