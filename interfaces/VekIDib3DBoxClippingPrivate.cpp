/*
 * Holds the single definition of the clipping box interface's IID.
 */
#include "VekIDib3DBoxClippingPrivate.h"

const VekIID IID_VekIDib3DBoxClippingPrivate = VekIID::Parse("{EB06CFCF-EAA2-4F5E-8C76-A933E8ED1905}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIDib3DBoxClippingPrivate, VekTarnwickFramework)
