/*
 * Defines the auxiliary view's IID for an interface implemented outside the library.
 */
#include "VekIMoxAuxiliaryView.h"

const VekIID IID_VekIMoxAuxiliaryView = VekIID::Parse("{FF9CB185-7289-4BD6-AF09-7B89AC4C8577}");

VEK_DEFINE_LAYOUT_INTERFACE(VekIMoxAuxiliaryView, VekTarnwickFramework)
