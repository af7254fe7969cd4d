// Interface through which the host's interactive commands show and flip the orientation flag of an element.
//   GetOrientation()          the orientation the element keeps
//   SetOrientation(value)     the element keeps value
//   GetFlagElement(out)       the element that shows the flag, if any
// What the values mean is the commands' business.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIOrientationFlag = VekIID::Parse("{D905EBFF-A810-44FE-B69F-5FC0916A98D0}");

class VekIOrientationFlag : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIOrientationFlag)
public:
    virtual int GetOrientation() = 0;
    virtual void SetOrientation(int orientation) = 0;
    virtual HRESULT GetFlagElement(VekBaseUnknown_var& element) = 0;
};
VEK_DECLARE_HANDLE(VekIOrientationFlag);
