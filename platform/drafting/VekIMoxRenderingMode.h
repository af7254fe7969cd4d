// Rendering mode of a view or section: its own ("RenderingMode"), or inherited from its sheet and layout once reset.
//   IsRenderingModeSet()   the object has a mode of its own
//   GetRenderingMode(out)  the mode in effect
//   ResetRenderingMode()   drops the object's own mode
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxRenderingMode = VekIID::Parse("{945CD48B-76C1-4DD7-8880-CD43C6038B6B}");

class VekIMoxRenderingMode : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxRenderingMode)
public:
    virtual bool IsRenderingModeSet() = 0;
    virtual HRESULT GetRenderingMode(int& mode) = 0;
    virtual HRESULT SetRenderingMode(int mode) = 0;
    virtual HRESULT ResetRenderingMode() = 0;
};
VEK_DECLARE_HANDLE(VekIMoxRenderingMode);
