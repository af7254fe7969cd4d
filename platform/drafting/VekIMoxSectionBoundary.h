// One boundary of a section's boundary set: its two ordinates ("BPY1", "BPY2").
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxSectionBoundary = VekIID::Parse("{E6A91FC2-20C6-435F-977A-E547DED85166}");

class VekIMoxSectionBoundary : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxSectionBoundary)
public:
    virtual HRESULT GetOrdinates(double& first, double& second) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxSectionBoundary);
