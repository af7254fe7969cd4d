// Auxiliary view as seen by the host's commands; implemented outside the library.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxAuxiliaryView;

class VEK_EXPORT VekIMoxAuxiliaryView : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxAuxiliaryView)
public:
    // Its method belongs to the implementation outside the library; no part of the library calls it.
};

VEK_DECLARE_HANDLE(VekIMoxAuxiliaryView);
