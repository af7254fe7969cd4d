// Exception safety around host code: listeners and callbacks of the host may throw anything, and whatever they
// do the platform's own state must come out whole.
//   VekScopeExit(fn)          runs fn when the scope is left, normally or by an exception (resets a flag, ...)
//   VekFirstException         runs calls one after the other whatever they throw, keeping the first exception:
//     Run(fn)                 calls fn; an exception it throws is kept (the first one) or dropped (later ones)
//     Rethrow()               throws the kept exception, once; nothing when none was kept
//     HasException()
#pragma once
#include <exception>
#include <utility>

template <class Fn>
class VekScopeExit {
public:
    explicit VekScopeExit(Fn fn) : fn_(std::move(fn)) {}
    ~VekScopeExit() { fn_(); }
    VekScopeExit(const VekScopeExit&) = delete;
    VekScopeExit& operator=(const VekScopeExit&) = delete;

private:
    Fn fn_;
};

class VekFirstException {
public:
    template <class Fn>
    void Run(Fn&& fn) {
        try {
            std::forward<Fn>(fn)();
        } catch (...) {
            if (!first_) first_ = std::current_exception();
        }
    }
    bool HasException() const { return static_cast<bool>(first_); }
    void Rethrow() {
        if (!first_) return;
        std::exception_ptr e = std::move(first_);
        first_ = nullptr;
        std::rethrow_exception(e);
    }

private:
    std::exception_ptr first_;
};
