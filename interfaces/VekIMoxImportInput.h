// What an object can become when it is imported into a layout.
#pragma once
#include "VekLayoutInterface.h"

extern VEK_EXPORT const VekIID IID_VekIMoxImportInput;

class VEK_EXPORT VekIMoxImportInput : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxImportInput)
public:
    enum ImportMoxType : int {
        ImportMoxTypeNone = 0,
        ImportMoxTypeIntra3DFeature = 1,
        ImportMoxTypeIntra3DElement = 2,
        ImportMoxTypeIntra2DFeature = 3,
        ImportMoxTypeExtern2DFeature = 4,
        ImportMoxTypeExtern3DFeature = 5,
        ImportMoxTypeExtern3DElement = 6,
    };
    // layout: any interface of the LayoutMox feature that would own the import.
    virtual ImportMoxType GetImportInputType(VekBaseUnknown* layout) = 0;
};

VEK_DECLARE_HANDLE(VekIMoxImportInput);
