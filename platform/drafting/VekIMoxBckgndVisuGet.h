// Reading side of the background display of a view or section: the background visualization mode
// ("BckgndVisuMode") and the 2D background flag ("Background2DMode").
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxBckgndVisuGet = VekIID::Parse("{31094E51-8B51-4F99-ADFA-F77C9FA0AF77}");

class VekIMoxBckgndVisuGet : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxBckgndVisuGet)
public:
    virtual HRESULT GetBckgndVisuMode(int& mode) = 0;
    virtual HRESULT GetBackground2DMode(bool& on) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxBckgndVisuGet);
