/*
 * Gives the offset section marker its IID, parsed from text like its aligned and auxiliary
 * counterparts.
 */
#include "VekIMoxOffsetSectionCreationParameter.h"

const VekIID IID_VekIMoxOffsetSectionCreationParameter = VekIID::Parse("{EBD3E19C-4D0E-45F6-AC28-5CECC20F77D2}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxOffsetSectionCreationParameter, VekTarnwickFramework)
