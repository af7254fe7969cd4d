// Identities of the feature modeler's interfaces.
#include "VekClass.h"
#include "VekIBuild.h"
#include "VekIDescendants.h"
#include "VekIMfRestore.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecAttrKey.h"
#include "VekISpecEvents.h"
#include "VekISpecModification.h"
#include "VekISpecObject.h"
#include "VekISpecRemovalHook.h"
#include "VekIUpdateError.h"

VEK_DEFINE_INTERFACE(VekISpecObject, "VekSpecs")
VEK_DEFINE_INTERFACE(VekIMfRestore, "VekSpecs")
VEK_DEFINE_INTERFACE(VekISpecAttrKey, "VekSpecs")
VEK_DEFINE_INTERFACE(VekISpecAttrAccess, "VekSpecs")
VEK_DEFINE_INTERFACE(VekIDescendants, "VekSpecs")
VEK_DEFINE_INTERFACE(VekISpecEvents, "VekSpecs")
VEK_DEFINE_INTERFACE(VekIUpdateError, "VekSpecs")
VEK_DEFINE_INTERFACE(VekISpecModification, "VekSpecs")
VEK_DEFINE_INTERFACE(VekISpecRemovalHook, "VekSpecs")
VEK_DEFINE_INTERFACE(VekIBuild, "VekSpecs")

namespace {
// Interfaces are found by name (children and pointing features filtered by interface name), so they are known
// from load on.
const bool known =
    (VekISpecObject::MetaObject(), VekISpecAttrKey::MetaObject(), VekISpecAttrAccess::MetaObject(),
     VekIDescendants::MetaObject(), VekISpecEvents::MetaObject(), VekIUpdateError::MetaObject(),
     VekISpecModification::MetaObject(), VekISpecRemovalHook::MetaObject(), VekIBuild::MetaObject(), true);
}  // namespace

bool VekSpecInterfacesKnown() { return known; }
