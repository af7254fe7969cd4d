/*
 * Defines the IID of the interface that yields an auxiliary view's cutting profile.
 */
#include "VekIMoxAuxiliarySectionProfile.h"

const VekIID IID_VekIMoxAuxiliarySectionProfile = VekIID::Parse("{A3F0C2D1-5B7E-4C19-8D26-3E4F5A6B7C81}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxAuxiliarySectionProfile, VekTarnwickFramework)
