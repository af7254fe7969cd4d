// The platform's default implementations on every feature, one dictionary row per (class, interface), on the
// root late type: library entries on derived late types come first in a query.
#include "LifeCycleObject.h"
#include "VekDictionary.h"
#include "VekEOsmAlias.h"
#include "VekExtension.h"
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
        {VekSpecObjectExt::MetaObject(), VekISpecObject::MetaObject(), &VekCreateExtension<VekSpecObjectExt>},
        {VekSpecAttrAccessExt::MetaObject(), VekISpecAttrAccess::MetaObject(),
         &VekCreateExtension<VekSpecAttrAccessExt>},
        {VekSpecLinkableExt::MetaObject(), VekILinkableObject::MetaObject(), &VekCreateExtension<VekSpecLinkableExt>},
        {VekSpecDescendantsExt::MetaObject(), VekIDescendants::MetaObject(),
         &VekCreateExtension<VekSpecDescendantsExt>},
        {VekSpecLifeCycleObjectExt::MetaObject(), LifeCycleObject::MetaObject(),
         &VekCreateExtension<VekSpecLifeCycleObjectExt>},
        {VekEOsmAlias::MetaObject(), VekIAlias::MetaObject(), &VekCreateExtension<VekEOsmAlias>},
        {VekSpecEventsExt::MetaObject(), VekISpecEvents::MetaObject(), &VekCreateExtension<VekSpecEventsExt>},
        {VekSpecEventsExt::MetaObject(), VekIUpdateError::MetaObject(), &VekCreateExtension<VekSpecEventsExt>},
    });
    return true;
}

const bool registered = Register();

}  // namespace

// Makes sure the rows are in whatever order translation units start.
bool VekSpecsRegistered() { return registered; }
