#include "VekSpecTypeSchema.h"

#include <deque>
#include <memory>
#include <unordered_map>

#include "VekSpecAttrKey.h"

namespace {

struct SchemaRegistry {
    std::deque<std::unique_ptr<VekSpecTypeSchema>> owned;
    std::unordered_map<const VekMetaClass*, VekSpecTypeSchema*> byType;
    static SchemaRegistry& Get() {
        static SchemaRegistry registry;
        return registry;
    }
};

}  // namespace

VekSpecTypeSchema::VekSpecTypeSchema(const VekMetaClass* lateType, const VekSpecTypeSchema* super, std::string catalog)
    : lateType_(lateType), super_(super), catalog_(std::move(catalog)) {
    if (super_ != nullptr) {
        attrs_ = super_->attrs_;
        slotByKey_ = super_->slotByKey_;
    }
}

bool VekSpecTypeSchema::AddAttribute(VekSpecAttrDef def) {
    VekSpecAttrKey* key = VekSpecAttrKey::Intern(def.name);
    if (key == nullptr || Find(key->GetId()) >= 0) return false;
    def.keyId = key->GetId();
    if (def.keyId >= static_cast<int>(slotByKey_.size()))
        slotByKey_.resize(static_cast<std::size_t>(def.keyId) + 1, -1);
    slotByKey_[static_cast<std::size_t>(def.keyId)] = static_cast<int>(attrs_.size());
    attrs_.push_back(std::move(def));
    return true;
}

VekSpecTypeSchema* VekSpecTypeSchema::Find(const VekMetaClass* lateType) {
    auto& reg = SchemaRegistry::Get();
    auto it = reg.byType.find(lateType);
    return it == reg.byType.end() ? nullptr : it->second;
}

const VekSpecTypeSchema* VekSpecTypeSchema::Of(const VekMetaClass* lateType) {
    for (const VekMetaClass* t = lateType; t != nullptr; t = t->SuperType())
        if (const VekSpecTypeSchema* s = Find(t)) return s;
    return nullptr;
}

VekSpecTypeSchema* VekSpecTypeSchema::Declare(const VekMetaClass* lateType, const VekSpecTypeSchema* super,
                                              const std::string& catalog) {
    auto& reg = SchemaRegistry::Get();
    if (reg.byType.count(lateType)) return nullptr;
    reg.owned.push_back(std::make_unique<VekSpecTypeSchema>(lateType, super, catalog));
    VekSpecTypeSchema* s = reg.owned.back().get();
    reg.byType.emplace(lateType, s);
    return s;
}
