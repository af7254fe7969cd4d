// Marker of a section parameter that asks for an auxiliary view; no method.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxAuxiliarySectionCreationParameter;

class VEK_EXPORT VekIMoxAuxiliarySectionCreationParameter : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxAuxiliarySectionCreationParameter)
};

VEK_DECLARE_HANDLE(VekIMoxAuxiliarySectionCreationParameter);
