// The 2D geometry a subset exposes (VekI2DExportedGeometrySet on "SubsetMox"): its inputs, then its outputs, each
// once.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekI2DExportedGeometrySet.h"

class VEK_TESTED_INTERNAL VekEMoxSubsetExportedGeomSet : public VekImplements<VekExtension, VekI2DExportedGeometrySet> {
    VEK_DECLARE_CLASS(VekEMoxSubsetExportedGeomSet)
public:
    VekEMoxSubsetExportedGeomSet() = default;

    // The list is emptied first; a failure to read the inputs or the outputs is the answer, with the list empty.
    HRESULT GetExportedGeometries(VekListValVekBaseUnknown_var& geometries) override;

protected:
    ~VekEMoxSubsetExportedGeomSet() override = default;
};
