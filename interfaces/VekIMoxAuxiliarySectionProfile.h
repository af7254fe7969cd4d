// The cutting profile of an auxiliary view that carries one.
#pragma once
#include "VekLayoutInterface.h"
#include "VekMoxSectionProfile.h"

extern VEK_EXPORT const VekIID IID_VekIMoxAuxiliarySectionProfile;

class VEK_EXPORT VekIMoxAuxiliarySectionProfile : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxAuxiliarySectionProfile)
public:
    // A new profile owned by the caller, or null when the view has none.
    virtual VekMoxSectionProfile* GetSectionProfile() = 0;
};
VEK_DECLARE_HANDLE(VekIMoxAuxiliarySectionProfile);
