// The sketch a subset or a subset manager lives in (VekISketchElement on "SubsetMox" and "SubsetManagerMox"): the
// nearest of its fathers that is a sketch, that is its view.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekISketchElement.h"

class VEK_TESTED_INTERNAL VekEMoxSubsetSketchElement : public VekImplements<VekExtension, VekISketchElement> {
    VEK_DECLARE_CLASS(VekEMoxSubsetSketchElement)
public:
    VekEMoxSubsetSketchElement() = default;

    // The sketch queried for iid; E_FAIL when the feature has no father that is a sketch, else the query's status.
    HRESULT GetSketch(const VekIID& iid, void** sketch) override;

protected:
    ~VekEMoxSubsetSketchElement() override = default;
};
