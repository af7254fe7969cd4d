// A view of the host's 3D annotation framework, whose meta-class the library builds and registers itself.
#pragma once
#include "VekLayoutInterface.h"

inline constexpr const char* VekNuxInterfacesFramework = "VekNuxInterfaces";

// Kept inside the library, handle cast included: the interface belongs to the annotation framework.
extern const VekIID IID_VekINuxView;

class VekINuxView : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekINuxView)
    // Its methods are the annotation framework's; the library only asks objects for the interface.
};

VEK_DECLARE_HANDLE(VekINuxView);
