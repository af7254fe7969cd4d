// The knowledge instance of projected use-edges (ProjectedGeometryMox, and of R21ProjectedGeometryMox): type
// "R7ProjectedGeometrySet" of package "SkmUseEdgePackage"; everything else is the drafting instance adapter's.
#pragma once
#include "VekClass.h"
#include "VekDrwInstanceAdapt.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekDrwProjectedUseEdgeInstanceExt : public VekDrwInstanceAdapt {
    VEK_DECLARE_CLASS(VekDrwProjectedUseEdgeInstanceExt)
public:
    VekUnicodeString GetTypeName() override;
    VekUnicodeString GetPackageName() override;

protected:
    VekDrwProjectedUseEdgeInstanceExt() = default;
    ~VekDrwProjectedUseEdgeInstanceExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
