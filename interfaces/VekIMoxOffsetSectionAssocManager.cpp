/*
 * Defines the offset association manager's IID, separate from the aligned and auxiliary ones.
 */
#include "VekIMoxOffsetSectionAssocManager.h"

const VekIID IID_VekIMoxOffsetSectionAssocManager = VekIID::Parse("{909B547F-8243-4FDC-BCF8-BE20CB266055}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxOffsetSectionAssocManager, VekTarnwickFramework)
