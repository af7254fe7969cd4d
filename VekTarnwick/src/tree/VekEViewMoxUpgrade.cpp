/*
 * Brings a view's data up to date by passing the fixed level 1000 to the data upgrade of the
 * extended view; the host's context goes unread.
 */
#include "VekEViewMoxUpgrade.h"

#include "VekAssert.h"
#include "VekIDibUpgrade.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEViewMoxUpgrade, VekMetaClass::KindDataExtension, VekEViewUpgradeAdapter::MetaObject(),
                        VekTypeName::ViewMox)

void VekEViewMoxUpgrade::Upgrade(VekUpgradeContext&) {
    VekIDibUpgrade_var data(GetOwner());
    VEK_ENSURE_HANDLE(data, );
    (void)data->Upgrade(SketchUpgradeLevel);
}
