/*
 * Defines the plane definition interface's IID, parsed from its GUID text.
 */
#include "VekI3DPlaneDefinition.h"

const VekIID IID_VekI3DPlaneDefinition = VekIID::Parse("{597F7CA1-73C5-4E07-AAC7-BF66AC058B5A}");

VEK_DEFINE_LAYOUT_INTERFACE(VekI3DPlaneDefinition, VekTarnwickFramework)
