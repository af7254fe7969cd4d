/*
 * Defines the IID of the interface that applies aligned section updates.
 */
#include "VekIMoxAlignedSectionUpdate.h"

const VekIID IID_VekIMoxAlignedSectionUpdate = VekIID::Parse("{4AEC9312-AB45-4C2F-9476-AC7E8FE40FA8}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxAlignedSectionUpdate, VekTarnwickFramework)
