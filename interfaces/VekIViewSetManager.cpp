/*
 * Defines the identity of the view set manager interface within the Tarnwick framework.
 */
#include "VekIViewSetManager.h"

const VekIID IID_VekIViewSetManager = VekIID::Parse("{B22A3FC7-99E1-4F97-AD51-26BBEC21C936}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIViewSetManager, VekTarnwickFramework)
