// Identities of the knowledge interfaces of the host.
#include "VekClass.h"
#include "VekIInstance.h"
#include "VekIInstanceAttributes.h"
#include "VekIInstanceListener.h"
#include "VekIJopCustomNaming.h"
#include "VekIParmProvider.h"

// Defines the identities in a single source file, so that the interface headers can be included
// anywhere without defining them twice.
VEK_DEFINE_INTERFACE(VekIParmProvider, "VekKnowledge")
VEK_DEFINE_INTERFACE(VekIJopCustomNaming, "VekKnowledge")
VEK_DEFINE_INTERFACE(VekIInstance, "VekKnowledge")
VEK_DEFINE_INTERFACE(VekIInstanceAttributes, "VekKnowledge")
VEK_DEFINE_INTERFACE(VekIInstanceListener, "VekKnowledge")
