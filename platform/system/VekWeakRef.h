// Weak references: see an object without keeping it alive; they read as empty once the object is gone.
#pragma once
#include "VekBaseObject.h"
#include "VekVar.h"

class VekBaseUnknown_WR {
public:
    VekBaseUnknown_WR() = default;
    VekBaseUnknown_WR(VekBaseUnknown* target) { Set(target); }
    VekBaseUnknown_WR(const VekBaseUnknown_WR& other) : block_(other.block_), ptr_(other.ptr_) {
        if (block_) block_->Hold();
    }
    VekBaseUnknown_WR& operator=(const VekBaseUnknown_WR& other) {
        // The new hold first: both may share one block.
        VekWeakBlock* block = other.block_;
        VekBaseUnknown* ptr = other.ptr_;
        if (block) block->Hold();
        Drop();
        block_ = block;
        ptr_ = ptr;
        return *this;
    }
    VekBaseUnknown_WR& operator=(VekBaseUnknown* target) {
        Drop();
        Set(target);
        return *this;
    }
    ~VekBaseUnknown_WR() { Drop(); }

    // A counted reference to the target, or null when it is gone.
    VekBaseUnknown_var Get() const { return IsAlive() ? VekBaseUnknown_var(ptr_) : VekBaseUnknown_var(); }
    bool IsAlive() const { return block_ != nullptr && block_->target != nullptr; }
    // The raw pointer while alive, without a reference.
    VekBaseUnknown* Peek() const { return IsAlive() ? ptr_ : nullptr; }

private:
    void Set(VekBaseUnknown* target) {
        if (target == nullptr) return;
        block_ = target->GetWeakBlock();
        if (block_ == nullptr) return;
        block_->Hold();
        ptr_ = target;
    }
    void Drop() {
        if (block_) block_->Drop();
        block_ = nullptr;
        ptr_ = nullptr;
    }
    VekWeakBlock* block_ = nullptr;
    VekBaseUnknown* ptr_ = nullptr;
};
