// Applies an auxiliary section update operation (or its modifiable variant) to an auxiliary view.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxAuxiliarySectionUpdate;

class VEK_EXPORT VekIMoxAuxiliarySectionUpdate : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxAuxiliarySectionUpdate)
public:
    virtual HRESULT ApplyUpdateOperation(VekMoxAuxiliarySectionUpdateOperation& operation) = 0;
};

VEK_DECLARE_HANDLE(VekIMoxAuxiliarySectionUpdate);
