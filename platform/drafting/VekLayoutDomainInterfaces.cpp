// Identities of the host's layout-domain interfaces: views in sets, view markers, positioning links, use-edge
// owners, visualization filters, layout proxies, the layout components toolbox object.
#include "VekClass.h"
#include "VekIDbiLinkViewObservable.h"
#include "VekIDbiLinkViewObserver.h"
#include "VekILayoutComponentsToolbox.h"
#include "VekIMoxView.h"
#include "VekIMoxViewInSet.h"
#include "VekIMoxViewLinkModification.h"
#include "VekIMoxViewVisuFilter.h"
#include "VekIUseEdgeOwner.h"
#include "VekIZandorProxyType.h"

VEK_DEFINE_INTERFACE(VekIMoxView, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxViewInSet, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxViewLinkModification, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIUseEdgeOwner, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxViewVisuFilter, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIDbiLinkViewObservable, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDbiLinkViewObserver, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIZandorProxyType, "VekDrafting")
VEK_DEFINE_INTERFACE(VekILayoutComponentsToolbox, "VekDrafting")
