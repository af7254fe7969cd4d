/*
 * Gives the aligned section marker its IID, which matters because it declares no methods.
 */
#include "VekIMoxAlignedSectionCreationParameter.h"

const VekIID IID_VekIMoxAlignedSectionCreationParameter = VekIID::Parse("{1E05BC3D-C5A1-4A89-B4B4-F55DBEBC2537}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxAlignedSectionCreationParameter, VekTarnwickFramework)
