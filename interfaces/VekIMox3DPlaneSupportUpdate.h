// Rebuilds a section or auxiliary view from the 3D plane support that defines it.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMox3DPlaneSupportUpdate;

class VEK_EXPORT VekIMox3DPlaneSupportUpdate : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMox3DPlaneSupportUpdate)
public:
    virtual HRESULT Update3DPlaneSupport() = 0;
};

VEK_DECLARE_HANDLE(VekIMox3DPlaneSupportUpdate);
