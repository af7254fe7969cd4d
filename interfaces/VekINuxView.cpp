#include "VekINuxView.h"

const VekIID IID_VekINuxView = VekIID::Parse("{83AC740F-1500-11D4-949B-0004AC96129F}");

VEK_DEFINE_LAYOUT_INTERFACE(VekINuxView, VekNuxInterfacesFramework)
