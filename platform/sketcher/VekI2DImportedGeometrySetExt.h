// The sketcher's imported geometry sets (the use-edge types): VekI2DImportedGeometrySet over the feature's children
// and its "Imported3DElem".
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekI2DImportedGeometrySet.h"

class VekI2DImportedGeometrySetExt : public VekImplements<VekExtension, VekI2DImportedGeometrySet> {
    VEK_DECLARE_CLASS(VekI2DImportedGeometrySetExt)
public:
    HRESULT ListImportedGeometries(VekListValVekBaseUnknown_var& elements) override;
    HRESULT GetImported3DElement(VekBaseUnknown_var& element) override;

protected:
    VekI2DImportedGeometrySetExt() = default;
    ~VekI2DImportedGeometrySetExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
