// Writing side of the background display of a view or section.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxBckgndVisuSet = VekIID::Parse("{02820F98-AF83-4EE9-A8D7-71140D487515}");

class VekIMoxBckgndVisuSet : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxBckgndVisuSet)
public:
    virtual HRESULT SetBckgndVisuMode(int mode) = 0;
    virtual HRESULT SetBackground2DMode(bool on) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxBckgndVisuSet);
