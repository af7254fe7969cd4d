/*
 * Builds the feature object, recovers it from its interfaces and lists the features that point at
 * it. The state is private and VekSpecModeler is a friend, so teardown is left to it.
 */
#include "VekFeature.h"

#include <algorithm>

#include "VekMfErrUpdate.h"
#include "VekSpecDocData.h"
#include "VekSpecModeler.h"

const VekMetaClass* VekFeature::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "VekFeature", VekMetaClass::KindFreeStanding, VekBaseObject::MetaObject(),
                                  VekNullLateType, "VekSpecs", sizeof(VekFeature));
}
const VekMetaClass* VekFeature::GetMetaObject() const { return MetaObject(); }

VekFeature* VekFeature::FromUnknown(VekBaseUnknown* object) {
    if (object == nullptr) return nullptr;
    VekBaseUnknown* impl = object->GetImpl();
    // The cast from void* holds because CastToInterface returns this as a VekFeature for this IID;
    // change both together.
    return impl ? static_cast<VekFeature*>(impl->CastToInterface(IID_VekFeatureImpl)) : nullptr;
}

// The schema must not be null: its slot count sizes values_, which Value indexes without a range
// check.
VekFeature::VekFeature(const VekMetaClass* lateType, const VekSpecTypeSchema* schema, VekDocument* document,
                       VekContainer* container, std::uint64_t serial, VekUnicodeString name)
    : lateType_(lateType),
      schema_(schema),
      document_(document),
      container_(container),
      serial_(serial),
      name_(std::move(name)),
      values_(static_cast<std::size_t>(schema->SlotCount())) {}

VekFeature::~VekFeature() {
    if (!torn_) VekSpecModeler::Teardown(this);
}

void* VekFeature::CastToInterface(const VekIID& iid) {
    if (iid == IID_VekFeatureImpl) return this;
    return VekImplements::CastToInterface(iid);
}

std::vector<VekFeature*> VekFeature::PointingFeatures() const {
    std::vector<VekFeature*> out;
    out.reserve(pointing_.size());
    for (const auto& [f, info] : pointing_)
        if (info.links > 0) out.push_back(f);
    // The map has no fixed order, so serials 9, 3, 5 come out as 3, 5, 9.
    std::sort(out.begin(), out.end(), [](VekFeature* a, VekFeature* b) { return a->serial_ < b->serial_; });
    return out;
}
