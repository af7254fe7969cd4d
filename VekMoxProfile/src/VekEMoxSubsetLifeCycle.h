// A subset's removal (LifeCycleObject on "SubsetMox"): the feature modeler's own.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekSpecLifeCycleObjectExt.h"

class VEK_TESTED_INTERNAL VekEMoxSubsetLifeCycle : public VekSpecLifeCycleObjectExt {
    VEK_DECLARE_CLASS(VekEMoxSubsetLifeCycle)
public:
    VekEMoxSubsetLifeCycle() = default;

protected:
    ~VekEMoxSubsetLifeCycle() override = default;
};
