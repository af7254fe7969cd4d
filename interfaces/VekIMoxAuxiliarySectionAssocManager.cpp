/*
 * Defines the auxiliary association manager's IID, separate from the aligned and offset ones.
 */
#include "VekIMoxAuxiliarySectionAssocManager.h"

const VekIID IID_VekIMoxAuxiliarySectionAssocManager = VekIID::Parse("{E2CBEFB3-0CB7-4E31-973D-365C8AD39F8C}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxAuxiliarySectionAssocManager, VekTarnwickFramework)
