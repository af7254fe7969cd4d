// Identities of the host interfaces the leaf nodes of the drawing-update graph call and that the platform does not
// declare yet, under the host frameworks they belong to.
#include "VekClass.h"
#include "VekIMechanicalProperties.h"

VEK_DEFINE_INTERFACE(VekIMechanicalProperties, "VekMechanical")
