/*
 * Gives the auxiliary view marker its IID, the only thing distinguishing it from other markers.
 */
#include "VekIMoxAuxiliarySectionCreationParameter.h"

const VekIID IID_VekIMoxAuxiliarySectionCreationParameter = VekIID::Parse("{20757FB0-5BF3-437A-90F1-B88F03B5EB90}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxAuxiliarySectionCreationParameter, VekTarnwickFramework)
