/*
 * Defines the IID of the interface that replaces an import's source.
 */
#include "VekIMoxImportReplace.h"

const VekIID IID_VekIMoxImportReplace = VekIID::Parse("{839C7EB0-4DA0-4707-9BFB-61897165F1C9}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxImportReplace, VekTarnwickFramework)
