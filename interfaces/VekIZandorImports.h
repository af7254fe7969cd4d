// The imports of a layout: creates (or finds) the import of a source and lists them.
#pragma once
#include "VekLayoutInterface.h"
#include "VekList.h"

extern VEK_EXPORT const VekIID IID_VekIZandorImports;

class VEK_EXPORT VekIZandorImports : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIZandorImports)
public:
    // reused (may be null) tells whether an existing import was answered; an empty handle when refused.
    virtual VekBaseUnknown_var CreateInternalImport(VekBaseUnknown* input, int* reused) = 0;
    virtual VekBaseUnknown_var CreateExternalImport(VekBaseUnknown* input, VekBaseUnknown* inputProduct,
                                                    VekBaseUnknown* layoutProduct, int* reused) = 0;
    virtual HRESULT GetImports(VekListValVekBaseUnknown_var& imports) = 0;
};

VEK_DECLARE_HANDLE(VekIZandorImports);
