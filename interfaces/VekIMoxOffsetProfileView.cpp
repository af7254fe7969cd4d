/*
 * Defines the offset profile view interface's IID from its GUID text.
 */
#include "VekIMoxOffsetProfileView.h"

const VekIID IID_VekIMoxOffsetProfileView = VekIID::Parse("{7F51FE10-81C6-493D-9B78-66199D3C0370}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxOffsetProfileView, VekTarnwickFramework)
