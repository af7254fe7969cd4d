// Identities of the host's layout-domain interfaces: views in sets, view markers, positioning links, use-edge
// owners, drafting element families (owners, aggregated, reorderable and checkable objects, redraw nodes),
// visualization filters, layout proxies, the layout components toolbox object, the container trilogy, the export
// mediator and the export data of copied objects.
#include "VekClass.h"
#include "VekIDbiLinkViewObservable.h"
#include "VekIDbiLinkViewObserver.h"
#include "VekIDftAggregatedObject.h"
#include "VekIDftCheckableObject.h"
#include "VekIDftReorderableObject.h"
#include "VekIDftVirtualNodeManager.h"
#include "VekIDittoOwner.h"
#include "VekIFixTogetherOwner.h"
#include "VekILayoutComponentsToolbox.h"
#include "VekIMoxPDFExportData.h"
#include "VekIMoxPDFMediator.h"
#include "VekIMoxView.h"
#include "VekIMoxViewInSet.h"
#include "VekIMoxViewLinkModification.h"
#include "VekIMoxViewVisuFilter.h"
#include "VekITriContRelatives.h"
#include "VekIUseEdgeOwner.h"
#include "VekIZandorProxyType.h"

VEK_DEFINE_INTERFACE(VekIMoxView, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxViewInSet, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxViewLinkModification, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIUseEdgeOwner, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIDittoOwner, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIFixTogetherOwner, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDftAggregatedObject, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDftVirtualNodeManager, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDftReorderableObject, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDftCheckableObject, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIMoxViewVisuFilter, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIDbiLinkViewObservable, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDbiLinkViewObserver, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIZandorProxyType, "VekDrafting")
VEK_DEFINE_INTERFACE(VekILayoutComponentsToolbox, "VekDrafting")
VEK_DEFINE_INTERFACE(VekITriContRelatives, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIMoxPDFMediator, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxPDFExportData, "VekMoxInterfaces")
