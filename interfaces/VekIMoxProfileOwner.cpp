/*
 * Defines the identifier, meta-class and name access of the profile owner interface.
 */
#include "VekIMoxProfileOwner.h"

const VekIID IID_VekIMoxProfileOwner = VekIID::Parse("{B5E977B9-1314-44DF-A318-C3D38E2188BA}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxProfileOwner, VekTarnwickFramework)
