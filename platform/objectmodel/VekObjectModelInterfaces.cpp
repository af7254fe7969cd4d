// Identities of the object model's interfaces.
#include "LifeCycleObject.h"
#include "VekClass.h"
#include "VekIAlias.h"
#include "VekIContainer.h"
#include "VekICutAndPastable.h"
#include "VekIDocEvents.h"
#include "VekIEventPublisher.h"
#include "VekILinkableObject.h"
#include "VekIMmiCCPPostProcess.h"
#include "VekINavigateFilter.h"

VEK_DEFINE_INTERFACE(VekILinkableObject, "VekObjectModel")
VEK_DEFINE_INTERFACE(VekIContainer, "VekObjectModel")
VEK_DEFINE_INTERFACE(LifeCycleObject, "VekObjectModel")
VEK_DEFINE_INTERFACE(VekIAlias, "VekObjectModel")
VEK_DEFINE_INTERFACE(VekIDocEvents, "VekObjectModel")
VEK_DEFINE_INTERFACE(VekIEventPublisher, "VekObjectModel")
VEK_DEFINE_INTERFACE(VekINavigateFilter, "VekObjectModel")
VEK_DEFINE_INTERFACE(VekICutAndPastable, "VekObjectModel")
VEK_DEFINE_INTERFACE(VekIMmiCCPPostProcess, "VekObjectModel")

namespace {
// Interfaces are found by name (listing members by interface name), so they are known from load on.
const bool known = (VekILinkableObject::MetaObject(), VekIContainer::MetaObject(), LifeCycleObject::MetaObject(),
                    VekIAlias::MetaObject(), VekIDocEvents::MetaObject(), VekIEventPublisher::MetaObject(),
                    VekICutAndPastable::MetaObject(), VekIMmiCCPPostProcess::MetaObject(), true);
}  // namespace

bool VekObjectModelInterfacesKnown() { return known; }
