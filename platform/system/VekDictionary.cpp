#include "VekDictionary.h"

#include "VekAssert.h"
#include "VekRegistrationRow.h"

namespace {

// The types an entry answers on: the late types its class extends, or the class itself when free-standing.
bool EntryExtends(const VekDictEntry& e, const VekMetaClass* type) {
    const auto& types = e.classMeta->ExtendedTypes();
    if (types.empty()) return e.classMeta == type;
    for (const VekMetaClass* t : types)
        if (t == type) return true;
    return false;
}

bool SharesType(const VekDictEntry& a, const VekDictEntry& b) {
    const auto& ta = a.classMeta->ExtendedTypes();
    if (ta.empty()) return EntryExtends(b, a.classMeta);
    for (const VekMetaClass* t : ta)
        if (EntryExtends(b, t)) return true;
    return false;
}

}  // namespace

VekDictionary& VekDictionary::Instance() {
    static VekDictionary dictionary;
    return dictionary;
}

HRESULT VekDictionary::Add(const VekDictEntry& entry) {
    VEK_ENSURE_POINTER_MSG(entry.classMeta && entry.interfaceMeta && entry.creator, "incomplete dictionary entry",
                           E_UNEXPECTED);
    const VekIID& iid = entry.interfaceMeta->Iid();
    if (auto it = byIid_.find(iid); it != byIid_.end()) {
        for (const VekDictEntry* other : it->second) {
            VEK_ENSURE(other->classMeta != entry.classMeta, "duplicate dictionary entry", E_FAIL);
            VEK_ENSURE(!(other->precondition == nullptr && entry.precondition == nullptr && SharesType(*other, entry)),
                       "two entries for one type and interface", E_FAIL);
        }
    }
    entries_.push_back(entry);
    byIid_[iid].push_back(&entries_.back());
    Invalidate();
    return S_OK;
}

void VekDictionary::AddRows(std::initializer_list<VekRegistrationRow> rows) {
    for (const VekRegistrationRow& r : rows) {
        VekDictEntry e;
        e.classMeta = r.classMeta ? r.classMeta() : nullptr;
        e.interfaceMeta = r.interfaceMeta ? r.interfaceMeta() : nullptr;
        e.creator = r.creator;
        e.binding = r.binding;
        e.precondition = r.precondition;
        (void)Add(e);
    }
}

HRESULT VekDictionary::AddInterface(const VekIID& iid, const VekMetaClass* interfaceMeta) {
    VEK_ENSURE_POINTER(interfaceMeta, E_UNEXPECTED);
    auto [it, inserted] = interfaces_.emplace(iid, interfaceMeta);
    if (!inserted) return it->second == interfaceMeta ? S_FALSE : E_FAIL;
    interfaceOrder_.push_back(interfaceMeta);
    return S_OK;
}

const VekMetaClass* VekDictionary::FindInterface(const VekIID& iid) const {
    auto it = interfaces_.find(iid);
    return it == interfaces_.end() ? nullptr : it->second;
}

HRESULT VekDictionary::AddCreateByName(const std::string& name, VekCreateByNameFn fn) {
    if (fn == nullptr || name.empty()) return E_INVALIDARG;
    return byName_.emplace(name, fn).second ? S_OK : E_FAIL;
}

VekBaseUnknown* VekDictionary::CreateByName(const std::string& name) const {
    auto it = byName_.find(name);
    return it == byName_.end() ? nullptr : it->second();
}

const std::vector<const VekDictEntry*>& VekDictionary::Candidates(const VekMetaClass* type, const VekIID& iid) {
    if (type == nullptr) return none_;
    auto& cache = type->cache_;
    if (cache.generation != generation_) {
        cache.byIid.clear();
        cache.generation = generation_;
    }
    if (auto hit = cache.byIid.find(iid); hit != cache.byIid.end()) return hit->second;
    std::vector<const VekDictEntry*> found;
    if (auto it = byIid_.find(iid); it != byIid_.end()) {
        // Own type first, then up the single super-type chain (or base chain of a free-standing class).
        for (const VekMetaClass* t = type; t != nullptr; t = t->Base())
            for (const VekDictEntry* e : it->second)
                if (EntryExtends(*e, t)) found.push_back(e);
    }
    return cache.byIid.emplace(iid, std::move(found)).first->second;
}

std::vector<const VekDictEntry*> VekDictionary::Entries() const {
    std::vector<const VekDictEntry*> all;
    all.reserve(entries_.size());
    for (const auto& e : entries_) all.push_back(&e);
    return all;
}

std::vector<const VekMetaClass*> VekDictionary::Interfaces() const { return interfaceOrder_; }

VekFillDictionary::VekFillDictionary(const VekMetaClass* classMeta, const VekMetaClass* interfaceMeta,
                                     VekCreatorFn creator, VekCreatorFn secondCreator, int flag, VekBinding binding,
                                     VekPreconditionFn precondition) {
    VekDictEntry e;
    e.classMeta = classMeta;
    e.interfaceMeta = interfaceMeta;
    e.creator = creator;
    e.secondCreator = secondCreator;
    e.flag = flag;
    e.binding = binding;
    e.precondition = precondition;
    result_ = VekDictionary::Instance().Add(e);
}

VekFillDictionary::VekFillDictionary(const VekIID& iid, const VekIID& metaClassIid, const VekMetaClass* interfaceMeta,
                                     VekCreatorFn) {
    if (metaClassIid != IID_VekMetaClass) {
        VEK_ASSERT_MSG("interface entry without meta-class id");
        result_ = E_INVALIDARG;
        return;
    }
    result_ = VekDictionary::Instance().AddInterface(iid, interfaceMeta);
}
