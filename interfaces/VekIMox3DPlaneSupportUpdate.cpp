/*
 * Defines the IID of the interface that rebuilds views from plane supports.
 */
#include "VekIMox3DPlaneSupportUpdate.h"

const VekIID IID_VekIMox3DPlaneSupportUpdate = VekIID::Parse("{9CCCE876-A9B6-4744-B9F8-5AFED458EB95}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMox3DPlaneSupportUpdate, VekTarnwickFramework)
