/*
 * Finds a slot by hashing the address of the implementation object and stepping to the next slot
 * until that address or a free slot turns up; Put, Get and Grow all rely on this one probe.
 */
#include "VekHashObject.h"

#include <cstdint>
#include <utility>

#include "VekAssert.h"

namespace {

std::size_t PowerOfTwoAtLeast(std::size_t n) {
    // The size must be a power of two because Find masks the hash with size - 1; 0 and 16 give 16,
    // 17 gives 32.
    std::size_t p = 16;
    while (p < n) p <<= 1;
    return p;
}

std::size_t HashOf(const VekBaseUnknown* address) {
    auto x = static_cast<std::uint64_t>(reinterpret_cast<std::uintptr_t>(address));
    x ^= x >> 33;
    x *= 0xff51afd7ed558ccdull;
    x ^= x >> 33;
    return static_cast<std::size_t>(x);
}

}  // namespace

VekHashObject::VekHashObject(std::size_t bucketCount) : slots_(PowerOfTwoAtLeast(bucketCount)) {}

std::size_t VekHashObject::Find(VekBaseUnknown* address) const {
    const std::size_t mask = slots_.size() - 1;
    std::size_t i = HashOf(address) & mask;
    while (slots_[i].address != nullptr && slots_[i].address != address) i = (i + 1) & mask;
    return i;
}

void VekHashObject::Grow() {
    std::vector<Slot> old(slots_.size() * 2);
    old.swap(slots_);
    for (Slot& slot : old)
        if (slot.address != nullptr) slots_[Find(slot.address)] = std::move(slot);
}

bool VekHashObject::Put(VekBaseUnknown* key, VekBaseUnknown* value) {
    VEK_ENSURE_POINTER(key, false);
    VekBaseUnknown* impl = key->GetImpl();
    VEK_ENSURE_POINTER(impl && impl->GetWeakBlock(), false);
    VekBaseUnknown* valueImpl = value != nullptr ? value->GetImpl() : nullptr;
    // Checked before Find, since growing moves the slots; with 16 slots the ninth entry doubles
    // the table (9 * 2 > 16), and the free slots left over are what ends an unsuccessful probe.
    if ((size_ + 1) * 2 > slots_.size()) Grow();
    Slot& slot = slots_[Find(impl)];
    if (slot.address == nullptr) {
        slot.address = impl;
        ++size_;
    }
    // A dead key at the same address was another object: its slot is taken over.
    slot.key = impl;
    slot.value = valueImpl;
    return true;
}

VekBaseUnknown* VekHashObject::Get(VekBaseUnknown* key) const {
    if (key == nullptr) return nullptr;
    VekBaseUnknown* impl = key->GetImpl();
    const Slot& slot = slots_[Find(impl)];
    if (slot.address == nullptr || slot.key.Peek() != impl) return nullptr;
    return slot.value.Peek();
}
