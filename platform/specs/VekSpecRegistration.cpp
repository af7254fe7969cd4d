// The platform's default implementations on every feature, one dictionary row per (class, interface), on the
// root late type: library entries on derived late types come first in a query.
#include "ImplementationCCP_Adapter.h"
#include "LifeCycleObject.h"
#include "ObjectCCP_SPEC.h"
#include "VekDictionary.h"
#include "VekEOsmAlias.h"
#include "VekExtension.h"
#include "VekRegistrationRow.h"
#include "VekSpecAttrAccessExt.h"
#include "VekSpecCatalog.h"
#include "VekSpecDescendantsExt.h"
#include "VekSpecEventsExt.h"
#include "VekSpecLifeCycleObjectExt.h"
#include "VekSpecLinkableExt.h"
#include "VekSpecObjectExt.h"

namespace {

// The root type and the host's types exist before any row refers to them.
bool Register() {
    VekSpecCatalog::EnsureHostTypes();
    VekDictionary::Instance().AddRows({
        VEK_ROW_DIRECT(VekSpecObjectExt, VekISpecObject),
        VEK_ROW_DIRECT(VekSpecAttrAccessExt, VekISpecAttrAccess),
        VEK_ROW_DIRECT(VekSpecLinkableExt, VekILinkableObject),
        VEK_ROW_DIRECT(VekSpecDescendantsExt, VekIDescendants),
        VEK_ROW_DIRECT(VekSpecLifeCycleObjectExt, LifeCycleObject),
        VEK_ROW_DIRECT(VekEOsmAlias, VekIAlias),
        VEK_ROW_DIRECT(VekSpecEventsExt, VekISpecEvents),
        VEK_ROW_DIRECT(VekSpecEventsExt, VekIUpdateError),
        VEK_ROW_DIRECT(ObjectCCP_SPEC, VekICutAndPastable),
    });
    // The containers' copy engine fills copied features with the modeler.
    ImplementationCCP_Adapter::SetRelocator(&ObjectCCP_SPEC::Relocate);
    return true;
}

const bool registered = Register();

}  // namespace

// Makes sure the rows are in whatever order translation units start.
bool VekSpecsRegistered() { return registered; }
