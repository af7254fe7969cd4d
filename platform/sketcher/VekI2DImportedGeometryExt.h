// The sketcher's imported 2D geometry ("Imported3DArc" and its "Imported2DArc", "Imported2DLine", and the use-edge
// sets): VekI2DImportedGeometry over "Imported3DElem"; the import set is the father when it is a set.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekI2DImportedGeometry.h"

class VekI2DImportedGeometryExt : public VekImplements<VekExtension, VekI2DImportedGeometry> {
    VEK_DECLARE_CLASS(VekI2DImportedGeometryExt)
public:
    HRESULT GetImported3DElement(VekBaseUnknown_var& element) override;
    HRESULT GetImportSet(VekBaseUnknown_var& set) override;
    bool IsIsolated() override;

protected:
    VekI2DImportedGeometryExt() = default;
    ~VekI2DImportedGeometryExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
