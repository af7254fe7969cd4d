/*
 * Defines the auxiliary profile view interface's IID from its GUID text.
 */
#include "VekIMoxAuxiliaryProfileView.h"

const VekIID IID_VekIMoxAuxiliaryProfileView = VekIID::Parse("{044EF09F-54DA-4DA4-A9D5-6180B987793C}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxAuxiliaryProfileView, VekTarnwickFramework)
