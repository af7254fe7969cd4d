// The knowledge instance of silhouette use-edges (SilhouetteGeometryMox, and of R21SilhouetteGeometryMox): type
// "R6SilhouetteGeometrySet" of package "SkmUseEdgePackage"; everything else is the drafting instance adapter's.
#pragma once
#include "VekClass.h"
#include "VekDrwInstanceAdapt.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekDrwSilhouetteUseEdgeInstanceExt : public VekDrwInstanceAdapt {
    VEK_DECLARE_CLASS(VekDrwSilhouetteUseEdgeInstanceExt)
public:
    VekUnicodeString GetTypeName() override;
    VekUnicodeString GetPackageName() override;

protected:
    VekDrwSilhouetteUseEdgeInstanceExt() = default;
    ~VekDrwSilhouetteUseEdgeInstanceExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
