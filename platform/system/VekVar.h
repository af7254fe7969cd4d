// Handles: hold a counted interface pointer, cast by query on assignment, release on destruction.
#pragma once
#include <cstddef>
#include <type_traits>
#include <utility>

#include "VekBaseUnknown.h"
#include "VekError.h"

template <class I>
class VekVar {
public:
    using Interface = I;

    VekVar() = default;
    VekVar(std::nullptr_t) {}
    VekVar(const VekVar& other) : p_(other.p_) {
        if (p_) p_->AddRef();
    }
    VekVar(VekVar&& other) noexcept : p_(std::exchange(other.p_, nullptr)) {}
    template <class J, class = std::enable_if_t<std::is_base_of_v<VekBaseUnknown, J>>>
    VekVar(J* other) {
        Assign(other);
    }
    template <class J>
    VekVar(const VekVar<J>& other) {
        Assign(other.get());
    }
    ~VekVar() { reset(); }

    VekVar& operator=(const VekVar& other) {
        // Read before reset: other may be this handle.
        I* keep = other.p_;
        if (keep) keep->AddRef();
        reset();
        p_ = keep;
        return *this;
    }
    VekVar& operator=(VekVar&& other) noexcept {
        if (this != &other) {
            reset();
            p_ = std::exchange(other.p_, nullptr);
        }
        return *this;
    }
    VekVar& operator=(std::nullptr_t) {
        reset();
        return *this;
    }
    template <class J, class = std::enable_if_t<std::is_base_of_v<VekBaseUnknown, J>>>
    VekVar& operator=(J* other) {
        VekVar tmp(other);
        return *this = std::move(tmp);
    }
    template <class J>
    VekVar& operator=(const VekVar<J>& other) {
        VekVar tmp(other);
        return *this = std::move(tmp);
    }

    // Using a null handle raises the host's null-handle error.
    I* operator->() const {
        if (p_ == nullptr) throw VekNullHandleError(I::ClassName());
        return p_;
    }
    I& operator*() const { return *operator->(); }
    I* get() const noexcept { return p_; }
    explicit operator bool() const noexcept { return p_ != nullptr; }
    bool operator!() const noexcept { return p_ == nullptr; }
    friend bool operator==(const VekVar& a, std::nullptr_t) { return a.p_ == nullptr; }
    friend bool operator==(const VekVar& a, const VekVar& b) { return a.p_ == b.p_; }

    void reset() {
        if (p_) std::exchange(p_, nullptr)->Release();
    }
    // Hands the reference to the caller.
    I* Detach() noexcept { return std::exchange(p_, nullptr); }
    // Takes over a pointer that already carries a reference (an out parameter of a query).
    static VekVar Adopt(I* p) {
        VekVar v;
        v.p_ = p;
        return v;
    }
    // Out-parameter address for calls that hand out a counted pointer.
    I** Receive() {
        reset();
        return &p_;
    }

private:
    template <class J>
    void Assign(J* other) {
        if (other == nullptr) return;
        if constexpr (std::is_base_of_v<I, J>) {
            p_ = static_cast<I*>(other);
            p_->AddRef();
        } else {
            void* out = nullptr;
            if (SUCCEEDED(other->QueryInterface(I::ClassId(), &out))) p_ = static_cast<I*>(out);
        }
    }

    I* p_ = nullptr;
};

using VekBaseUnknown_var = VekVar<VekBaseUnknown>;

// Out-parameter adapter for calls that hand out a counted pointer (QueryInterface, creators, factories):
// f(..., VekOut(handle)) for a void** parameter; f(..., VekOut<Raw>(handle)) for a Raw** parameter, or for a
// void** whose pointer is a Raw (a class derived from I); VekOut<Raw, Via>(handle) when I is an ambiguous base of
// Raw (a feature reaches VekBaseUnknown through VekBaseObject). The handle takes the reference at the end of the
// full expression, so read it in the next statement.
template <class Raw, class I, class Via = Raw>
class VekOutVar {
public:
    explicit VekOutVar(VekVar<I>& target) : target_(target) {}
    VekOutVar(const VekOutVar&) = delete;
    VekOutVar& operator=(const VekOutVar&) = delete;
    // A call that hands out nothing leaves the handle empty, as the adopt it stands for did.
    ~VekOutVar() {
        if constexpr (std::is_void_v<Raw>) {
            target_ = VekVar<I>::Adopt(static_cast<I*>(raw_));
        } else {
            Raw* p = typed_ != nullptr ? typed_ : static_cast<Raw*>(raw_);
            target_ = VekVar<I>::Adopt(static_cast<I*>(static_cast<Via*>(p)));
        }
    }
    operator void**() && { return &raw_; }
    template <class R = Raw, class = std::enable_if_t<!std::is_void_v<R>>>
    operator R**() && {
        return &typed_;
    }

private:
    struct NoTyped {};
    VekVar<I>& target_;
    void* raw_ = nullptr;
    std::conditional_t<std::is_void_v<Raw>, NoTyped*, Raw*> typed_ = nullptr;
};

template <class Raw = void, class Via = Raw, class I>
VekOutVar<Raw, I, Via> VekOut(VekVar<I>& target) {
    return VekOutVar<Raw, I, Via>(target);
}

// Declares NAME_var for an interface.
#define VEK_DECLARE_HANDLE(Name) using Name##_var = VekVar<Name>
