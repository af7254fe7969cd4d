/*
 * Defines the identity of the grid feature's private interface.
 */
#include "VekIDibBansenPriv.h"

const VekIID IID_VekIDibBansenPriv = VekIID::Parse("{61FF5FDB-1B53-4449-8C1F-404327BA017D}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIDibBansenPriv, VekTarnwickFramework)
