/*
 * Defines the IID of the interface that deletes or turns auxiliary views.
 */
#include "VekIMoxAuxiliaryViewManager.h"

const VekIID IID_VekIMoxAuxiliaryViewManager = VekIID::Parse("{91479990-A661-47F5-ABE6-EE5B451A03C4}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxAuxiliaryViewManager, VekTarnwickFramework)
