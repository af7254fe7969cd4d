/*
 * Names a feature through its owner: reads take the name straight from the feature, while writes
 * go through VekSpecModeler.
 */
#include "VekEOsmAlias.h"

#include <string>

#include "VekClass.h"
#include "VekFeature.h"
#include "VekSpecModeler.h"

VEK_DEFINE_CLASS(VekEOsmAlias, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekSpecFeature",
                 "VekSpecs")

void VekEOsmAlias::SetAlias(const VekUnicodeString& name) {
    (void)VekSpecModeler::Rename(VekFeature::FromUnknown(GetOwner()), name);
}

VekUnicodeString VekEOsmAlias::GetAlias() {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    if (f == nullptr) return VekUnicodeString();
    if (!f->GetName().IsEmpty()) return f->GetName();
    // Built on each call and never stored: type Pad with serial 7 gives "Pad.7".
    return VekUnicodeString(f->GetLookupType()->Name() + "." + std::to_string(f->GetSerial()));
}
