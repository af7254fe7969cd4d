// Identities of the part stand-in's interfaces: part, planes, bodies and faces, products, knowledge literals.
#include "VekClass.h"
#include "VekIBRepAccess.h"
#include "VekIBasicTool.h"
#include "VekILiteralsRoot.h"
#include "VekIMfPlane.h"
#include "VekIParmPublisher.h"
#include "VekIParmVisitor.h"
#include "VekIPlanarFace.h"
#include "VekIProduct.h"
#include "VekIPrtContainer.h"
#include "VekIPrtPart.h"
#include "VekIQuibPlane.h"
#include "VekPlane.h"

VEK_DEFINE_INTERFACE(VekIParmVisitor, "VekMechanical")
VEK_DEFINE_INTERFACE(VekIParmPublisher, "VekMechanical")
VEK_DEFINE_INTERFACE(VekILiteralsRoot, "VekMechanical")
VEK_DEFINE_INTERFACE(VekIProduct, "VekMechanical")
VEK_DEFINE_INTERFACE(VekIPrtContainer, "VekMechanical")
VEK_DEFINE_INTERFACE(VekIPrtPart, "VekMechanical")
VEK_DEFINE_INTERFACE(VekPlane, "VekMechanical")
VEK_DEFINE_INTERFACE(VekIMfPlane, "VekMechanical")
VEK_DEFINE_INTERFACE(VekIQuibPlane, "VekMechanical")
VEK_DEFINE_INTERFACE(VekIBRepAccess, "VekMechanical")
VEK_DEFINE_INTERFACE(VekIPlanarFace, "VekMechanical")
VEK_DEFINE_INTERFACE(VekIBasicTool, "VekMechanical")
