// The knowledge instance of intersected use-edges (IntersectedGeometryMox, and of R21IntersectedGeometryMox): type
// "R7IntersectedGeometrySet" of package "SkmUseEdgePackage"; everything else is the drafting instance adapter's.
#pragma once
#include "VekClass.h"
#include "VekDrwInstanceAdapt.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekDrwIntersectedUseEdgeInstanceExt : public VekDrwInstanceAdapt {
    VEK_DECLARE_CLASS(VekDrwIntersectedUseEdgeInstanceExt)
public:
    VekUnicodeString GetTypeName() override;
    VekUnicodeString GetPackageName() override;

protected:
    VekDrwIntersectedUseEdgeInstanceExt() = default;
    ~VekDrwIntersectedUseEdgeInstanceExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
