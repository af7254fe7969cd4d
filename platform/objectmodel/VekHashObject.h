// The host's identity hash table of the object life-cycle library: keys and values are components compared by
// identity (their implementation objects). Put adds or replaces, Get finds, nothing is ever removed (a caller
// forgets a key by putting a null value under it). The table grows with its entries, so a lookup costs the same
// with a million entries as with ten; the bucket count given at construction is only where it starts.
// Neither keys nor values are kept alive: both are held weakly, and a key whose object has gone reads as absent,
// so an object made later at the same address never finds the value of a dead one.
#pragma once
#include <cstddef>
#include <vector>

#include "VekWeakRef.h"

class VekHashObject {
public:
    explicit VekHashObject(std::size_t bucketCount);
    VekHashObject(const VekHashObject&) = delete;
    VekHashObject& operator=(const VekHashObject&) = delete;

    // False for a null key or a key that cannot be seen weakly. A null value is stored as such.
    bool Put(VekBaseUnknown* key, VekBaseUnknown* value);
    // The value's implementation object without a reference; null when the key is absent, its object is gone, the
    // stored value is null or its object is gone.
    VekBaseUnknown* Get(VekBaseUnknown* key) const;

    std::size_t Size() const { return size_; }
    std::size_t BucketCount() const { return slots_.size(); }

private:
    // Open addressing in one array (no allocation per entry): a slot is free while its address is null; the table
    // doubles before it is half full, so a probe stays short.
    struct Slot {
        VekBaseUnknown* address = nullptr;
        VekBaseUnknown_WR key;
        VekBaseUnknown_WR value;
    };
    std::size_t Find(VekBaseUnknown* address) const;
    void Grow();

    std::vector<Slot> slots_;
    std::size_t size_ = 0;
};
