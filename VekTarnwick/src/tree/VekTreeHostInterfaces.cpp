// Identities of the host interfaces the layout tree answers or calls that the platform does not declare yet, under
// the host frameworks they belong to.
#include "VekClass.h"
#include "VekIJopCustomNaming.h"
#include "VekINavigateFilter.h"
#include "VekIParmProvider.h"
#include "VekIZandorProxyType.h"

VEK_DEFINE_INTERFACE(VekIParmProvider, "VekKnowledge")
VEK_DEFINE_INTERFACE(VekIJopCustomNaming, "VekKnowledge")
VEK_DEFINE_INTERFACE(VekIZandorProxyType, "VekDrafting")
VEK_DEFINE_INTERFACE(VekINavigateFilter, "VekNavigation")
