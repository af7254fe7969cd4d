/*
 * Gives the offset section update interface its identifier and lazily built meta-class.
 */
#include "VekIMoxOffsetSectionUpdate.h"

const VekIID IID_VekIMoxOffsetSectionUpdate = VekIID::Parse("{3D870804-69AE-4A55-AA94-FCCB1FB21B23}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxOffsetSectionUpdate, VekTarnwickFramework)
