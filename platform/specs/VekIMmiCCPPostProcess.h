// Interface the host's paste asks of each pasted feature once the whole paste is done.
//   PostProcess(objects, associations, context)   the feature's own last step; context 1 is a paste into a document
//   EndPostProcess(context)                        a second step after every feature's first
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMmiCCPPostProcess = VekIID::Parse("{6D2B1F32-8C4E-4B21-AF72-1C3D5E7F9B22}");

class VekIMmiCCPPostProcess : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMmiCCPPostProcess)
public:
    virtual HRESULT PostProcess(VekBaseUnknown* objects, VekBaseUnknown* associations, int& context) = 0;
    virtual HRESULT EndPostProcess(int& context) = 0;
};
VEK_DECLARE_HANDLE(VekIMmiCCPPostProcess);
