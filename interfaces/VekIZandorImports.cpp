/*
 * Defines the identifier and first-use meta-class of the layout imports interface.
 */
#include "VekIZandorImports.h"

const VekIID IID_VekIZandorImports = VekIID::Parse("{769D37E8-0984-4673-A170-876AAC1C4648}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIZandorImports, VekTarnwickFramework)
