// Marker of a section parameter that asks for an aligned section; no method.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxAlignedSectionCreationParameter;

class VEK_EXPORT VekIMoxAlignedSectionCreationParameter : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxAlignedSectionCreationParameter)
};

VEK_DECLARE_HANDLE(VekIMoxAlignedSectionCreationParameter);
