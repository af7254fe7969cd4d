/*
 * Supplies the sub-view manager interface's identifier and its meta-class, built on first request.
 */
#include "VekIMoxSectionSubViewManager.h"

const VekIID IID_VekIMoxSectionSubViewManager = VekIID::Parse("{9EBE9841-BF29-4442-87FA-CF9121635A49}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxSectionSubViewManager, VekTarnwickFramework)
