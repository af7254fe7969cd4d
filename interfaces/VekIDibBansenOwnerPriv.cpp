/*
 * Supplies the IID that the grid owner header declares extern.
 */
#include "VekIDibBansenOwnerPriv.h"

const VekIID IID_VekIDibBansenOwnerPriv = VekIID::Parse("{6F22F43F-86D9-4530-B161-EA74DE6F3319}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIDibBansenOwnerPriv, VekTarnwickFramework)
