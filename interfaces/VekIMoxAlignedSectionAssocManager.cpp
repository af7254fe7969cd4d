/*
 * Defines the aligned association manager's IID; offset and auxiliary managers have their own.
 */
#include "VekIMoxAlignedSectionAssocManager.h"

const VekIID IID_VekIMoxAlignedSectionAssocManager = VekIID::Parse("{207A7903-0489-40C7-AD2E-C93ACC4D90A7}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxAlignedSectionAssocManager, VekTarnwickFramework)
