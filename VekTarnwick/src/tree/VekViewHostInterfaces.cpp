// Identities of the host interfaces that layout views answer or call and that the platform does not declare yet,
// under the host frameworks they belong to.
#include "VekClass.h"
#include "VekIDbiLinkViewObservable.h"
#include "VekIDbiLinkViewObserver.h"
#include "VekIMechanicalFeature.h"
#include "VekIMoxView.h"
#include "VekIMoxViewInSet.h"
#include "VekIMoxViewLinkModification.h"
#include "VekIUseEdgeOwner.h"

VEK_DEFINE_INTERFACE(VekIMoxView, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxViewInSet, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxViewLinkModification, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIDbiLinkViewObservable, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIDbiLinkViewObserver, "VekDrafting")
VEK_DEFINE_INTERFACE(VekIMechanicalFeature, "VekMechanical")
VEK_DEFINE_INTERFACE(VekIUseEdgeOwner, "VekMoxInterfaces")
