// Marker of a section parameter that asks for an offset section; no method.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxOffsetSectionCreationParameter;

class VEK_EXPORT VekIMoxOffsetSectionCreationParameter : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxOffsetSectionCreationParameter)
};

VEK_DECLARE_HANDLE(VekIMoxOffsetSectionCreationParameter);
