// Association manager of aligned sections: fills an aligned section update operation from its profile.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxAlignedSectionAssocManager;

class VEK_EXPORT VekIMoxAlignedSectionAssocManager : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxAlignedSectionAssocManager)
public:
    virtual HRESULT InitializeSectionUpdateOperation(VekMoxAlignedSectionUpdateOperation& operation) = 0;
    virtual HRESULT UpdateAssocManager() = 0;
};

VEK_DECLARE_HANDLE(VekIMoxAlignedSectionAssocManager);
