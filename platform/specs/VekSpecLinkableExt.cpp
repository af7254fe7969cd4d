/*
 * Reads document, container and identifier from the owner feature at each call, with null or 0
 * when the owner is no feature.
 */
#include "VekSpecLinkableExt.h"

#include "VekClass.h"
#include "VekFeature.h"

VEK_DEFINE_CLASS(VekSpecLinkableExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekSpecFeature",
                 "VekSpecs")

VekDocument* VekSpecLinkableExt::GetDocument() {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    return f ? f->GetDocument() : nullptr;
}

VekContainer* VekSpecLinkableExt::GetContainer() {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    return f ? f->GetContainer() : nullptr;
}

// Serials count from 1 in each document, so they tell features apart only within one.
std::uint64_t VekSpecLinkableExt::GetIdentifier() {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    return f ? f->GetSerial() : 0;
}
