/*
 * Defines the identity through which objects are asked for the associated-view link.
 */
#include "VekIMoxSyncProfileView.h"

const VekIID IID_VekIMoxSyncProfileView = VekIID::Parse("{CD322F9B-D6F8-456F-8EC0-9C6A7AAFD323}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxSyncProfileView, VekTarnwickFramework)
