// Association parameter handed to the creation of a section or auxiliary view.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxSectionAssocParameter;

class VEK_EXPORT VekIMoxSectionAssocParameter : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxSectionAssocParameter)
public:
    virtual HRESULT IsAValidSectionMoxParameter() = 0;
    // A value of the host's section cut type.
    virtual int GetDefaultSectionCutType() = 0;
};

VEK_DECLARE_HANDLE(VekIMoxSectionAssocParameter);
