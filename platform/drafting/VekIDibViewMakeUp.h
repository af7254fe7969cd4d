// Make-up behaviour of a view or section as the grid and display tools see it: angle (radians), scale, frame.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDibViewMakeUp = VekIID::Parse("{2BA4C6FE-EF7B-46FF-A0BD-9F23D71D70ED}");

class VekIDibViewMakeUp : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDibViewMakeUp)
public:
    virtual HRESULT GetAngle(double& angle) = 0;
    virtual HRESULT SetAngle(double angle) = 0;
    virtual HRESULT GetScale(double& scale) = 0;
    virtual HRESULT SetScale(double scale) = 0;
    virtual HRESULT GetFrameVisibility(bool& visible) = 0;
    virtual HRESULT SetFrameVisibility(bool visible) = 0;
};
VEK_DECLARE_HANDLE(VekIDibViewMakeUp);
