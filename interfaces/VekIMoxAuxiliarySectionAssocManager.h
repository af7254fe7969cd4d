// Association manager of auxiliary views: fills an auxiliary section update operation from its profile.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxAuxiliarySectionAssocManager;

class VEK_EXPORT VekIMoxAuxiliarySectionAssocManager : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxAuxiliarySectionAssocManager)
public:
    virtual HRESULT InitializeSectionUpdateOperation(VekMoxAuxiliarySectionUpdateOperation& operation) = 0;
    virtual HRESULT UpdateAssocManager() = 0;
};

VEK_DECLARE_HANDLE(VekIMoxAuxiliarySectionAssocManager);
