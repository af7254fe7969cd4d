#include "VekEZandorDibUpgrade.h"

#include "VekAssert.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecObject.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEZandorDibUpgrade, VekMetaClass::KindStatelessExtension,
                        VekEDrawingDibUpgradeAdapter::MetaObject(), VekTypeName::LayoutMox)

HRESULT VekEZandorDibUpgrade::Upgrade(int level) {
    VEK_ENSURE_TRUE(SUCCEEDED(VekEDrawingDibUpgradeAdapter::Upgrade(level)), "", E_UNEXPECTED);
    // The host's upgrade ran: a stamp that cannot be written is a failure too, or the data would pass for upgraded.
    VekISpecObject_var feature(GetOwner());
    VEK_ENSURE_HANDLE(feature, E_FAIL);
    VekISpecAttrAccess_var access(feature);
    VEK_ENSURE_HANDLE(access, E_FAIL);
    VekVar<VekISpecAttrKey> key = VekVar<VekISpecAttrKey>::Adopt(access->GetAttrKey(VekAttrName::Version));
    VEK_ENSURE_HANDLE(key, E_FAIL);
    VEK_ENSURE_TRUE(SUCCEEDED(access->SetInteger(key.get(), UpgradedVersion)), "", E_FAIL);
    return S_OK;
}
