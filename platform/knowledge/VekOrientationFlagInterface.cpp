// Identity of the orientation flag interface of the host's commands.
#include "VekClass.h"
#include "VekIOrientationFlag.h"

VEK_DEFINE_INTERFACE(VekIOrientationFlag, "VekKnowledge")
