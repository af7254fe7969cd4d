// Plane definition of standalone sections and modifiable auxiliary views: the profile view that defines them.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekI3DPlaneDefinition;

class VEK_EXPORT VekI3DPlaneDefinition : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekI3DPlaneDefinition)
public:
    // The profile view held in "AssocManager", or a null handle.
    virtual VekISpecObject_var GetAssocManager() = 0;
    virtual HRESULT InvertProfile() = 0;
    // The stored "Invert" value, 0 on any failure.
    virtual int IsProfileInverted() = 0;
};

VEK_DECLARE_HANDLE(VekI3DPlaneDefinition);
