// Isolation of an object from what it follows in 3D: Isolate(elements) cuts the given elements' link.
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIIsolate = VekIID::Parse("{4E1B7C62-9A35-4F08-B2D4-7C5E1A9F3B23}");

class VekIIsolate : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIIsolate)
public:
    virtual HRESULT Isolate(const VekListValVekBaseUnknown_var& elements) = 0;
};
VEK_DECLARE_HANDLE(VekIIsolate);
