#include "VekMetaClass.h"

#include <deque>
#include <memory>
#include <string>

#include "VekBaseUnknown.h"
#include "VekDictionary.h"

namespace {

// Every meta-class of the process; built on first use, destroyed at exit after everything that names them.
struct MetaRegistry {
    std::deque<std::unique_ptr<VekMetaClass>> owned;
    std::unordered_map<std::string, VekMetaClass*> classes;  // classes and interfaces
    std::unordered_map<std::string, VekMetaClass*> lateTypes;

    static MetaRegistry& Get() {
        static MetaRegistry registry;
        return registry;
    }
};

}  // namespace

VekMetaClass::VekMetaClass(std::string name, ClassKind kind, const VekMetaClass* base, std::string lateType,
                           std::string fwName, std::size_t instanceSize, VekIID iid)
    : name_(std::move(name)),
      kind_(kind),
      base_(base),
      lateType_(std::move(lateType)),
      fwName_(std::move(fwName)),
      instanceSize_(instanceSize),
      iid_(iid) {}

bool VekMetaClass::IsAKindOf(const VekMetaClass* other) const {
    for (const VekMetaClass* m = this; m != nullptr; m = m->base_)
        if (m == other) return true;
    return false;
}

bool VekMetaClass::IsAKindOf(std::string_view name) const {
    for (const VekMetaClass* m = this; m != nullptr; m = m->base_)
        if (m->name_ == name) return true;
    return false;
}

void VekMetaClass::SetExtensionOf(const VekMetaClass* lateType) {
    if (lateType == nullptr) return;
    for (const VekMetaClass* t : extendedTypes_)
        if (t == lateType) return;
    extendedTypes_.push_back(lateType);
    VekDictionary::Instance().Invalidate();
}

void VekMetaClass::SetSuperType(const VekMetaClass* super) {
    if (kind_ != KindLateType || super == base_) return;
    base_ = super;
    VekDictionary::Instance().Invalidate();
}

const VekMetaClass* fct_RetrieveMetaObject(const VekMetaClass*& cache, const char* className,
                                           VekMetaClass::ClassKind kind, const VekMetaClass* base, const char* lateType,
                                           const char* fwName, std::size_t instanceSize) {
    if (cache != nullptr) return cache;
    auto& reg = MetaRegistry::Get();
    const std::string name = className ? className : "";
    if (auto it = reg.classes.find(name); it != reg.classes.end()) return cache = it->second;
    const std::string lt = lateType ? lateType : VekNullLateType;
    auto meta = std::make_unique<VekMetaClass>(name, kind, base, lt, fwName ? fwName : "", instanceSize);
    VekMetaClass* raw = meta.get();
    reg.owned.push_back(std::move(meta));
    reg.classes.emplace(name, raw);
    if (lt != VekNullLateType) raw->SetExtensionOf(VekDeclareLateType(lt));
    return cache = raw;
}

const VekMetaClass* fct_FindMetaObject(std::string_view name) {
    auto& reg = MetaRegistry::Get();
    const std::string key(name);
    if (auto it = reg.classes.find(key); it != reg.classes.end()) return it->second;
    if (auto it = reg.lateTypes.find(key); it != reg.lateTypes.end()) return it->second;
    return nullptr;
}

const VekMetaClass* VekDeclareLateType(std::string_view name, const VekMetaClass* super) {
    auto& reg = MetaRegistry::Get();
    const std::string key(name);
    if (auto it = reg.lateTypes.find(key); it != reg.lateTypes.end()) {
        if (super != nullptr && it->second->SuperType() == nullptr && super != it->second)
            it->second->SetSuperType(super);
        return it->second;
    }
    auto meta = std::make_unique<VekMetaClass>(key, VekMetaClass::KindLateType, super, key, "VekSpecs", 0);
    VekMetaClass* raw = meta.get();
    reg.owned.push_back(std::move(meta));
    reg.lateTypes.emplace(key, raw);
    VekDictionary::Instance().Invalidate();
    return raw;
}

const VekMetaClass* VekFindLateType(std::string_view name) {
    auto& reg = MetaRegistry::Get();
    auto it = reg.lateTypes.find(std::string(name));
    return it == reg.lateTypes.end() ? nullptr : it->second;
}

const VekMetaClass* VekRetrieveInterfaceMeta(const VekMetaClass*& cache, const VekIID& iid, const char* name,
                                             const char* fwName) {
    if (cache != nullptr) return cache;
    auto& reg = MetaRegistry::Get();
    const std::string key = name ? name : "";
    if (auto it = reg.classes.find(key); it != reg.classes.end()) return cache = it->second;
    const VekMetaClass* base = iid == IID_VekBaseUnknown ? nullptr : VekBaseUnknown::MetaObject();
    auto meta = std::make_unique<VekMetaClass>(key, VekMetaClass::KindInterface, base, VekNullLateType, "", 0, iid);
    VekMetaClass* raw = meta.get();
    reg.owned.push_back(std::move(meta));
    reg.classes.emplace(key, raw);
    cache = raw;
    VekDictionary::Instance().AddInterface(iid, raw);
    raw->SetFWname(fwName ? fwName : "");
    return raw;
}
