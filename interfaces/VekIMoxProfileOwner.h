// Lists the profiles, plane profiles and axis profiles that belong to a view.
#pragma once
#include "VekLayoutInterface.h"
#include "VekList.h"

extern VEK_EXPORT const VekIID IID_VekIMoxProfileOwner;

class VEK_EXPORT VekIMoxProfileOwner : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxProfileOwner)
public:
    virtual HRESULT ListProfiles(VekListValVekBaseUnknown_var& profiles, VekListValVekBaseUnknown_var& planes,
                                 VekListValVekBaseUnknown_var& axes) = 0;
};

VEK_DECLARE_HANDLE(VekIMoxProfileOwner);
