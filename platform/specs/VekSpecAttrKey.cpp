/*
 * Hands out one key object per attribute name from a process-wide registry, where a hash map
 * answers lookups by name and a deque keeps the keys in creation order. Interning creates a key on
 * first use, while finding never does. Neither adds a reference for the caller.
 */
#include "VekSpecAttrKey.h"

#include <deque>
#include <string>
#include <unordered_map>

namespace {
inline constexpr VekIID CLSID_VekSpecAttrKey = VekIID::Parse("{6D2B1F32-8C4E-4B21-AF72-1C3D5E7F9BF1}");
}

// Keys live as long as the process; the registry holds the creator's reference of each.
struct VekSpecAttrKeyRegistry {
    std::unordered_map<std::string, VekSpecAttrKey*> byName;
    std::deque<VekSpecAttrKey*> all;
    ~VekSpecAttrKeyRegistry() {
        for (VekSpecAttrKey* k : all) k->Release();
    }
    static VekSpecAttrKeyRegistry& Get() {
        static VekSpecAttrKeyRegistry registry;
        return registry;
    }
};

const VekMetaClass* VekSpecAttrKey::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "VekSpecAttrKey", VekMetaClass::KindFreeStanding, VekBaseObject::MetaObject(),
                                  VekNullLateType, "VekSpecs", sizeof(VekSpecAttrKey));
}
const VekMetaClass* VekSpecAttrKey::GetMetaObject() const { return MetaObject(); }

VekSpecAttrKey* VekSpecAttrKey::Intern(std::string_view name) {
    if (name.empty()) return nullptr;
    auto& reg = VekSpecAttrKeyRegistry::Get();
    std::string key(name);
    if (auto it = reg.byName.find(key); it != reg.byName.end()) return it->second;
    // The id is the number of keys made so far, read before the push below: the first name gets 0,
    // the second 1.
    auto* k = new VekSpecAttrKey(name, static_cast<int>(reg.all.size()));
    reg.all.push_back(k);
    reg.byName.emplace(std::move(key), k);
    return k;
}

VekSpecAttrKey* VekSpecAttrKey::Find(std::string_view name) {
    auto& reg = VekSpecAttrKeyRegistry::Get();
    auto it = reg.byName.find(std::string(name));
    return it == reg.byName.end() ? nullptr : it->second;
}

VekSpecAttrKey* VekSpecAttrKey::FromUnknown(VekBaseUnknown* object) {
    if (object == nullptr) return nullptr;
    VekBaseUnknown* impl = object->GetImpl();
    // The cast from void* holds because CastToInterface answers this private class id with a
    // VekSpecAttrKey pointer, and adds no reference.
    return impl ? static_cast<VekSpecAttrKey*>(impl->CastToInterface(CLSID_VekSpecAttrKey)) : nullptr;
}

// The class id is tested first; other ids go on to the base.
void* VekSpecAttrKey::CastToInterface(const VekIID& iid) {
    if (iid == CLSID_VekSpecAttrKey) return this;
    return VekImplements::CastToInterface(iid);
}
