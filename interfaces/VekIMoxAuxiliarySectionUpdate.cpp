/*
 * Defines the IID of the interface that applies auxiliary section updates.
 */
#include "VekIMoxAuxiliarySectionUpdate.h"

const VekIID IID_VekIMoxAuxiliarySectionUpdate = VekIID::Parse("{939DA2F1-B6A2-45EA-A955-7C75201FF959}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxAuxiliarySectionUpdate, VekTarnwickFramework)
