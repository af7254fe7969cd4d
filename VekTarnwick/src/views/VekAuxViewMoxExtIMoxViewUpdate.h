// Rebuilds an auxiliary view from the profile view that defines its plane: the profile view refreshes itself, fills
// an update operation, and the view applies it.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMox3DPlaneSupportUpdate.h"

class VEK_TESTED_INTERNAL VekAuxViewMoxExtIMoxViewUpdate
    : public VekImplements<VekExtension, VekIMox3DPlaneSupportUpdate> {
    VEK_DECLARE_CLASS(VekAuxViewMoxExtIMoxViewUpdate)
public:
    // S_OK with nothing done for a view no profile view defines (no plane definition, or none in it).
    HRESULT Update3DPlaneSupport() override;

protected:
    ~VekAuxViewMoxExtIMoxViewUpdate() override = default;
};
