#include "VekEAxisManagerMoxAlias.h"

#include "VekAssert.h"
#include "VekISpecObject.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEAxisManagerMoxAlias, VekMetaClass::KindStatelessExtension, VekEOsmAlias::MetaObject(),
                        VekTypeName::AxisManagerMox)

void VekEAxisManagerMoxAlias::SetAlias(const VekUnicodeString&) {}

VekUnicodeString VekEAxisManagerMoxAlias::GetAlias() {
    VekISpecObject_var self(GetOwner());
    VEK_ENSURE(self, "No VekISpecObject on AxisManager", VekUnicodeString());
    VekIAlias_var viewAlias(self->GetFather());
    if (viewAlias) return VekUnicodeString(viewAlias->GetAlias().str() + " plane");
    return self->GetDisplayName();
}
