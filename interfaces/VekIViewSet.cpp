/*
 * Defines the view set interface's identifier and the accessors that read its meta-class.
 */
#include "VekIViewSet.h"

const VekIID IID_VekIViewSet = VekIID::Parse("{7007AE8C-9E20-4ADE-AE61-51F451783D9D}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIViewSet, VekTarnwickFramework)
