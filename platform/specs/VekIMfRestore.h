// Interface of a feature whose non-persistent links the host restores after a load or a paste.
//   RestoreDelegatedInterfaces()   1 when the feature answers again for the object it stands for, 0 otherwise
#pragma once
#include "VekBaseUnknown.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMfRestore = VekIID::Parse("{6D2B1F32-8C4E-4B21-AF72-1C3D5E7F9B21}");

class VekIMfRestore : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMfRestore)
public:
    virtual int RestoreDelegatedInterfaces() = 0;
};
VEK_DECLARE_HANDLE(VekIMfRestore);
