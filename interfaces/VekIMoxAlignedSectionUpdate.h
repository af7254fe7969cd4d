// Applies an aligned section update operation to an aligned section.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxAlignedSectionUpdate;

class VEK_EXPORT VekIMoxAlignedSectionUpdate : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxAlignedSectionUpdate)
public:
    virtual HRESULT ApplyUpdateOperation(VekMoxAlignedSectionUpdateOperation& operation) = 0;
};

VEK_DECLARE_HANDLE(VekIMoxAlignedSectionUpdate);
