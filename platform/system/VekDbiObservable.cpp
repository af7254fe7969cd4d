#include "VekDbiObservable.h"

#include <algorithm>
#include <array>

#include "VekAssert.h"
#include "VekDbiInvokeOperation.h"
#include "VekExceptionScope.h"

VekDbiObservable::VekDbiObservable(const char* name) : name_(name ? name : "") {}

namespace {

// Lists shorter than this are scanned; longer ones keep an index.
constexpr std::size_t IndexFrom = 16;

VekBaseUnknown* ImplOf(VekBaseUnknown* listener) {
    VekBaseUnknown* impl = listener->GetImpl();
    return impl != nullptr ? impl : listener;
}

}  // namespace

void VekDbiObservable::DropDead() {
    const std::size_t before = listeners_.size();
    listeners_.erase(
        std::remove_if(listeners_.begin(), listeners_.end(), [](const VekBaseUnknown_WR& w) { return !w.IsAlive(); }),
        listeners_.end());
    holes_ = 0;
    if (listeners_.size() != before) Reindex();
}

void VekDbiObservable::Reindex() {
    positions_.clear();
    indexed_ = listeners_.size() >= IndexFrom;
    if (!indexed_) return;
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        if (VekBaseUnknown* live = listeners_[i].Peek()) positions_[ImplOf(live)] = i;
}

int VekDbiObservable::Find(VekBaseUnknown* listener) const {
    if (indexed_) {
        const auto it = positions_.find(ImplOf(listener));
        if (it == positions_.end()) return -1;
        // An entry whose listener died may name a new object at the same address: only a live one counts.
        VekBaseUnknown* live = listeners_[it->second].Peek();
        return live != nullptr && VekIsEqual(live, listener) ? static_cast<int>(it->second) : -1;
    }
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        if (VekIsEqual(listeners_[i].Peek(), listener)) return static_cast<int>(i);
    return -1;
}

HRESULT VekDbiObservable::AddListener(VekBaseUnknown* listener) {
    VEK_ENSURE_POINTER(listener, E_INVALIDARG);
    if (Find(listener) >= 0) return S_OK;
    VekBaseUnknown_WR weak(listener);
    VEK_ENSURE(weak.IsAlive(), "listener without a weak reference block", E_FAIL);
    listeners_.push_back(std::move(weak));
    if (indexed_)
        positions_[ImplOf(listener)] = listeners_.size() - 1;
    else if (listeners_.size() >= IndexFrom)
        Reindex();
    return S_OK;
}

HRESULT VekDbiObservable::RemoveListener(VekBaseUnknown* listener) {
    VEK_ENSURE_POINTER(listener, E_INVALIDARG);
    const int pos = Find(listener);
    if (pos < 0) return S_FALSE;
    if (!indexed_) {
        listeners_.erase(listeners_.begin() + pos);
        return S_OK;
    }
    positions_.erase(ImplOf(listener));
    listeners_[static_cast<std::size_t>(pos)] = VekBaseUnknown_WR();
    // The holes go once they are as many as the listeners, so that a removal costs constant time on average.
    if (++holes_ * 2 > listeners_.size()) DropDead();
    return S_OK;
}

HRESULT VekDbiObservable::InvokeClients(VekDbiInvokeOperation* operation, int) {
    VEK_ENSURE_POINTER(operation, E_INVALIDARG);
    DropDead();
    // Weak copies: a listener that dies during the run (even one removed by another listener) is skipped. Nothing
    // of this object is touched after the first run, since a listener may destroy the list's owner.
    // A listener is outside code and may throw: the others are still told, and the first exception goes on once
    // the last one was.
    auto run = [operation](const VekBaseUnknown_WR* first, const VekBaseUnknown_WR* last) {
        HRESULT result = S_OK;
        VekFirstException failure;
        for (const VekBaseUnknown_WR* weak = first; weak != last; ++weak) {
            VekBaseUnknown_var listener = weak->Get();
            if (!listener) continue;
            failure.Run([&] {
                const HRESULT r = operation->Run(listener.get());
                if (FAILED(r) && SUCCEEDED(result)) result = r;
            });
        }
        failure.Rethrow();
        return result;
    };
    // Most lists are short (a node's impacts, its redraw listener): their snapshot stays off the heap.
    constexpr std::size_t inlineSnapshot = 8;
    const std::size_t count = listeners_.size();
    if (count <= inlineSnapshot) {
        std::array<VekBaseUnknown_WR, inlineSnapshot> snapshot;
        std::copy(listeners_.begin(), listeners_.end(), snapshot.begin());
        return run(snapshot.data(), snapshot.data() + count);
    }
    const std::vector<VekBaseUnknown_WR> snapshot = listeners_;
    return run(snapshot.data(), snapshot.data() + count);
}

HRESULT VekDbiObservable::GetListeners(VekListValVekBaseUnknown_var& listeners) {
    DropDead();
    for (const VekBaseUnknown_WR& weak : listeners_) listeners.Append(weak.Get());
    return S_OK;
}

int VekDbiObservable::GetListenersCount() const {
    return static_cast<int>(
        std::count_if(listeners_.begin(), listeners_.end(), [](const VekBaseUnknown_WR& w) { return w.IsAlive(); }));
}

bool VekDbiObservable::IsListenerValid(VekBaseUnknown* listener) const {
    return listener != nullptr && Find(listener) >= 0;
}
