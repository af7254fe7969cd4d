/*
 * Defines the IID by which a clipping box description is identified, parsed from text.
 */
#include "VekIDib3DClippingBoxObjectDescription.h"

const VekIID IID_VekIDib3DClippingBoxObjectDescription = VekIID::Parse("{CD0494B4-32BE-4ADA-943B-36C740A08E4F}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIDib3DClippingBoxObjectDescription, VekTarnwickFramework)
