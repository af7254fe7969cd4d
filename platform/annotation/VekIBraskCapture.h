// Interface of a 3D annotation capture: a view of the part that hides some of its objects.
//   GetHiddenObjects(out)   a new list of the objects the capture hides, in order, with a reference
#pragma once
#include "VekBaseUnknown.h"
#include "VekIUnknownList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIBraskCapture = VekIID::Parse("{FDD59F65-8985-4FFB-9123-8FED03F4EE4F}");

class VekIBraskCapture : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIBraskCapture)
public:
    virtual HRESULT GetHiddenObjects(VekIUnknownList** hidden) = 0;
};
VEK_DECLARE_HANDLE(VekIBraskCapture);
