// Identities of the host's layout-domain interfaces of profiles and subsets: subsets and profiles, the subset
// manager, the access interfaces of the objects the layout object factory makes, and that factory.
#include "VekClass.h"
#include "VekIMoxAxisAccess.h"
#include "VekIMoxPlaneAccess.h"
#include "VekIMoxProfileAccess.h"
#include "VekIMoxProfileGeoms.h"
#include "VekIMoxProfileGetProperties.h"
#include "VekIMoxProfileSetProperties.h"
#include "VekIMoxSubsetManagerAccess.h"
#include "VekIZandorObjectFactory.h"
#include "VekIZandorSubsetDataManager.h"

VEK_DEFINE_INTERFACE(VekIMoxProfileGeoms, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxProfileGetProperties, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxProfileSetProperties, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIZandorSubsetDataManager, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxSubsetManagerAccess, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxProfileAccess, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxPlaneAccess, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIMoxAxisAccess, "VekMoxInterfaces")
VEK_DEFINE_INTERFACE(VekIZandorObjectFactory, "VekMoxInterfaces")

namespace {
// A view's subsets, managers and profiles are found among its children by these names, so they are known from load
// on.
const bool known =
    (VekIMoxProfileGeoms::MetaObject(), VekIMoxProfileGetProperties::MetaObject(),
     VekIMoxProfileSetProperties::MetaObject(), VekIZandorSubsetDataManager::MetaObject(),
     VekIMoxSubsetManagerAccess::MetaObject(), VekIMoxProfileAccess::MetaObject(), VekIMoxPlaneAccess::MetaObject(),
     VekIMoxAxisAccess::MetaObject(), VekIZandorObjectFactory::MetaObject(), true);
}  // namespace

bool VekProfileDomainInterfacesKnown() { return known; }
