// The build of a view's subset manager (VekIBuild on "SubsetManagerMox"): every subset it lists is evaluated, in
// the evaluation mode of a build (1).
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIBuild.h"

class VEK_TESTED_INTERNAL VekEMoxSubsetManagerBuild : public VekImplements<VekExtension, VekIBuild> {
    VEK_DECLARE_CLASS(VekEMoxSubsetManagerBuild)
public:
    VekEMoxSubsetManagerBuild() = default;

    // The answer of VekMoxSubsetManagerToolbox::EvaluateAllSubsets.
    HRESULT Build() override;

protected:
    ~VekEMoxSubsetManagerBuild() override = default;
};
