/*
 * Ties the layout view set interface to its identifier, name and meta-class.
 */
#include "VekIViewSetMox.h"

const VekIID IID_VekIViewSetMox = VekIID::Parse("{519B96C5-4018-4274-BF4B-665697021347}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIViewSetMox, VekTarnwickFramework)
