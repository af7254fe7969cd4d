// The knowledge instance of offset use-edges (OffsetGeometryMox): type "OffsetGeometrySet" of package
// "SkmUseEdgePackage"; everything else is the drafting instance adapter's.
#pragma once
#include "VekClass.h"
#include "VekDrwInstanceAdapt.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekDrwOffsetUseEdgeInstanceExt : public VekDrwInstanceAdapt {
    VEK_DECLARE_CLASS(VekDrwOffsetUseEdgeInstanceExt)
public:
    VekUnicodeString GetTypeName() override;
    VekUnicodeString GetPackageName() override;

protected:
    VekDrwOffsetUseEdgeInstanceExt() = default;
    ~VekDrwOffsetUseEdgeInstanceExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);
};
