#include "VekDbiObservable.h"

#include <algorithm>

#include "VekAssert.h"
#include "VekDbiInvokeOperation.h"

VekDbiObservable::VekDbiObservable(const char* name) : name_(name ? name : "") {}

void VekDbiObservable::DropDead() {
    listeners_.erase(std::remove_if(listeners_.begin(), listeners_.end(),
                                    [](const VekBaseUnknown_WR& w) { return !w.IsAlive(); }),
                     listeners_.end());
}

int VekDbiObservable::Find(VekBaseUnknown* listener) {
    DropDead();
    for (std::size_t i = 0; i < listeners_.size(); ++i)
        if (VekIsEqual(listeners_[i].Peek(), listener)) return static_cast<int>(i);
    return -1;
}

HRESULT VekDbiObservable::AddListener(VekBaseUnknown* listener) {
    if (listener == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_INVALIDARG;
    }
    if (Find(listener) >= 0) return S_OK;
    VekBaseUnknown_WR weak(listener);
    if (!weak.IsAlive()) {
        VEK_ASSERT_MSG("listener without a weak reference block");
        return E_FAIL;
    }
    listeners_.push_back(std::move(weak));
    return S_OK;
}

HRESULT VekDbiObservable::RemoveListener(VekBaseUnknown* listener) {
    if (listener == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_INVALIDARG;
    }
    const int pos = Find(listener);
    if (pos < 0) return S_FALSE;
    listeners_.erase(listeners_.begin() + pos);
    return S_OK;
}

HRESULT VekDbiObservable::InvokeClients(VekDbiInvokeOperation* operation, int) {
    if (operation == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_INVALIDARG;
    }
    DropDead();
    // Weak copies: a listener that dies during the run (even one removed by another listener) is skipped. Nothing
    // of this object is touched after the first run, since a listener may destroy the list's owner.
    const std::vector<VekBaseUnknown_WR> snapshot = listeners_;
    HRESULT result = S_OK;
    for (const VekBaseUnknown_WR& weak : snapshot) {
        VekBaseUnknown_var listener = weak.Get();
        if (!listener) continue;
        const HRESULT r = operation->Run(listener.get());
        if (FAILED(r) && SUCCEEDED(result)) result = r;
    }
    return result;
}

HRESULT VekDbiObservable::GetListeners(VekListValVekBaseUnknown_var& listeners) {
    DropDead();
    for (const VekBaseUnknown_WR& weak : listeners_) listeners.Append(weak.Get());
    return S_OK;
}

int VekDbiObservable::GetListenersCount() const {
    return static_cast<int>(std::count_if(listeners_.begin(), listeners_.end(),
                                          [](const VekBaseUnknown_WR& w) { return w.IsAlive(); }));
}

bool VekDbiObservable::IsListenerValid(VekBaseUnknown* listener) const {
    if (listener == nullptr) return false;
    for (const VekBaseUnknown_WR& weak : listeners_)
        if (VekIsEqual(weak.Peek(), listener)) return true;
    return false;
}
