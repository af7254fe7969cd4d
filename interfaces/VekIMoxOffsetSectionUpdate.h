// Applies an offset section update operation to an offset section.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxOffsetSectionUpdate;

class VEK_EXPORT VekIMoxOffsetSectionUpdate : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxOffsetSectionUpdate)
public:
    virtual HRESULT ApplyUpdateOperation(VekMoxOffsetSectionUpdateOperation& operation) = 0;
};

VEK_DECLARE_HANDLE(VekIMoxOffsetSectionUpdate);
