/*
 * Binds the section association parameter interface to its identifier and framework name.
 */
#include "VekIMoxSectionAssocParameter.h"

const VekIID IID_VekIMoxSectionAssocParameter = VekIID::Parse("{02D11467-5BD2-48F0-9224-7E77BD3BC227}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxSectionAssocParameter, VekTarnwickFramework)
