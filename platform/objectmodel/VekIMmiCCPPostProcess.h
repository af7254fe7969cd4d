// Told once a paste into a document is over (every pasted object updated): PostProcess(context) with context 1
// after a paste. Objects that answer it are the pasted ones.
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMmiCCPPostProcess = VekIID::Parse("{5C1A0E21-7B3D-4A10-9E61-0B2F4C6D8A11}");

class VekIMmiCCPPostProcess : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMmiCCPPostProcess)
public:
    virtual int PostProcess(int context) = 0;
};
VEK_DECLARE_HANDLE(VekIMmiCCPPostProcess);
