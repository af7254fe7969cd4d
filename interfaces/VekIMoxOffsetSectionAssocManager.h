// Association manager of offset sections: fills an offset section update operation from its profile.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxOffsetSectionAssocManager;

class VEK_EXPORT VekIMoxOffsetSectionAssocManager : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxOffsetSectionAssocManager)
public:
    virtual HRESULT InitializeSectionUpdateOperation(VekMoxOffsetSectionUpdateOperation& operation) = 0;
    virtual HRESULT UpdateAssocManager() = 0;
};

VEK_DECLARE_HANDLE(VekIMoxOffsetSectionAssocManager);
