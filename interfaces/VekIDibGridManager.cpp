/*
 * Defines the grid manager's IID, though its implementation lies outside the library.
 */
#include "VekIDibGridManager.h"

const VekIID IID_VekIDibGridManager = VekIID::Parse("{B16ECC61-1CF6-4D40-99E1-6B66FE605711}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIDibGridManager, VekTarnwickFramework)
