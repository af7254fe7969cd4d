/*
 * Defines the aligned profile view interface's IID, distinct from its offset and auxiliary
 * counterparts.
 */
#include "VekIMoxAlignedProfileView.h"

const VekIID IID_VekIMoxAlignedProfileView = VekIID::Parse("{57447E89-85D4-4D95-AE71-C1F870658C01}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxAlignedProfileView, VekTarnwickFramework)
