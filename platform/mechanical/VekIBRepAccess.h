// Interface of an element of a body's boundary (a face), reached through its body.
//   GetFeature(out)           S_OK with the feature whose result holds the element (the body); E_FAIL when none
//   IsSameElement(other)      true when other reaches the same element; false for null
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIBRepAccess = VekIID::Parse("{9F3C5A20-4E6B-4D17-8B29-6E1F0A2C3D07}");

class VekIBRepAccess : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIBRepAccess)
public:
    virtual HRESULT GetFeature(VekISpecObject_var& feature) = 0;
    virtual bool IsSameElement(VekIBRepAccess* other) = 0;
};
VEK_DECLARE_HANDLE(VekIBRepAccess);
