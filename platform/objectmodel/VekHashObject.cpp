#include "VekHashObject.h"

#include "VekAssert.h"

VekHashObject::VekHashObject(std::size_t bucketCount) { entries_.rehash(bucketCount); }

bool VekHashObject::Put(VekBaseUnknown* key, VekBaseUnknown* value) {
    VEK_ENSURE_POINTER(key, false);
    VekBaseUnknown* impl = key->GetImpl();
    VEK_ENSURE_POINTER(impl && impl->GetWeakBlock(), false);
    VekBaseUnknown* valueImpl = value != nullptr ? value->GetImpl() : nullptr;
    Entry& entry = entries_[impl];
    // A dead key at the same address was another object: its slot is taken over.
    entry.key = impl;
    entry.value = valueImpl;
    return true;
}

VekBaseUnknown* VekHashObject::Get(VekBaseUnknown* key) const {
    if (key == nullptr) return nullptr;
    VekBaseUnknown* impl = key->GetImpl();
    auto it = entries_.find(impl);
    if (it == entries_.end() || it->second.key.Peek() != impl) return nullptr;
    return it->second.value.Peek();
}
