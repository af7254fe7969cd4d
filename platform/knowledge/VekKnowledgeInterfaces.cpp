// Identities of the knowledge interfaces of the host.
#include "VekClass.h"
#include "VekIJopCustomNaming.h"
#include "VekIParmProvider.h"

VEK_DEFINE_INTERFACE(VekIParmProvider, "VekKnowledge")
VEK_DEFINE_INTERFACE(VekIJopCustomNaming, "VekKnowledge")
