// The library builds and registers the meta-class of the annotation framework's view interface itself, kept
// inside the library with its handle cast; the interface is declared where the framework stands (platform).
#include "VekINuxView.h"

#include "VekLayoutInterface.h"

VEK_DEFINE_LAYOUT_INTERFACE(VekINuxView, VekNuxInterfacesFramework)
