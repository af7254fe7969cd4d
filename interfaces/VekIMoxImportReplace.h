// Replacement of the source of an import feature.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxImportReplace;

class VEK_EXPORT VekIMoxImportReplace : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxImportReplace)
public:
    // Takes the same three arguments as Replace, so a candidate can be tested first. The answer is
    // an HRESULT, where S_OK is 0, so don't test it as a bool.
    virtual HRESULT IsValidForReplace(VekBaseUnknown* newInput, VekBaseUnknown* inputProduct,
                                      VekBaseUnknown* layoutProduct) = 0;
    virtual HRESULT Replace(VekBaseUnknown* newInput, VekBaseUnknown* inputProduct, VekBaseUnknown* layoutProduct) = 0;
};

VEK_DECLARE_HANDLE(VekIMoxImportReplace);
