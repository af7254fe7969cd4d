#include "VekCallbackManager.h"

#include <algorithm>

#include "VekExceptionScope.h"

VekCallbackHandle VekCallbackManager::NextHandle() {
    // Process-wide, so a handle never names a callback of another object by accident.
    static VekCallbackHandle next = 0;
    if (++next == 0) ++next;
    return next;
}

VekCallbackHandle VekCallbackManager::AddCallback(const std::string& eventName, VekCallbackFunction function,
                                                  void* clientData) {
    if (eventName.empty() || function == nullptr) return 0;
    const VekCallbackHandle h = NextHandle();
    if (!entries_.empty() && h < entries_.back().handle) sortedByHandle_ = false;  // the counter wrapped
    entries_.push_back(Entry{h, eventName, function, clientData, true});
    return h;
}

const VekCallbackManager::Entry* VekCallbackManager::Find(VekCallbackHandle handle) const {
    // Handles grow with registration, so the list is sorted by handle: a dispatch of n callbacks costs n lookups
    // of log n, not n scans of the list.
    if (sortedByHandle_) {
        const auto it = std::lower_bound(entries_.begin(), entries_.end(), handle,
                                         [](const Entry& e, VekCallbackHandle h) { return e.handle < h; });
        return it != entries_.end() && it->handle == handle && it->live ? &*it : nullptr;
    }
    for (const Entry& e : entries_)
        if (e.handle == handle && e.live) return &e;
    return nullptr;
}

bool VekCallbackManager::RemoveCallback(VekCallbackHandle handle) {
    const Entry* found = Find(handle);
    if (found == nullptr) return false;
    auto it = entries_.begin() + (found - entries_.data());
    it->live = false;
    if (dispatching_ == 0) {
        entries_.erase(it);
        if (entries_.empty()) sortedByHandle_ = true;
    }
    return true;
}

int VekCallbackManager::RemoveCallbacksOf(void* clientData) {
    std::vector<VekCallbackHandle> handles;
    for (const Entry& e : entries_)
        if (e.live && e.clientData == clientData) handles.push_back(e.handle);
    for (VekCallbackHandle h : handles) RemoveCallback(h);
    return static_cast<int>(handles.size());
}

VekCallbackManager::~VekCallbackManager() {
    if (destroyedDuringDispatch_ != nullptr) *destroyedDuringDispatch_ = true;
}

int VekCallbackManager::DispatchCallbacks(const std::string& eventName, void* eventData, VekBaseUnknown* notifier) {
    std::vector<VekCallbackHandle> snapshot;
    for (const Entry& e : entries_)
        if (e.live && e.eventName == eventName) snapshot.push_back(e.handle);
    // The name may belong to what a callback destroys: keep a copy for the later calls.
    const std::string name = eventName;
    int called = 0;
    bool destroyed = false;
    // A callback is host code and may throw: every callback of the snapshot still runs, the first exception goes
    // to the caller once they all ran.
    VekFirstException failure;
    {
        bool* const outer = destroyedDuringDispatch_;
        destroyedDuringDispatch_ = &destroyed;
        ++dispatching_;
        // However the dispatch ends, the manager forgets this frame; a destroyed manager is not touched again.
        const VekScopeExit restore([&] {
            if (destroyed) {
                if (outer != nullptr) *outer = true;
                return;
            }
            destroyedDuringDispatch_ = outer;
            if (--dispatching_ == 0) EraseRemoved();
        });
        for (VekCallbackHandle h : snapshot) {
            const Entry* e = Find(h);
            if (e == nullptr) continue;
            // Copy what the call needs: the callback may change the list.
            const VekCallbackFunction fn = e->function;
            void* client = e->clientData;
            failure.Run([&] { fn(name, eventData, notifier, client, h); });
            ++called;
            if (destroyed) break;
        }
    }
    failure.Rethrow();
    return called;
}

void VekCallbackManager::EraseRemoved() {
    entries_.erase(std::remove_if(entries_.begin(), entries_.end(), [](const Entry& x) { return !x.live; }),
                   entries_.end());
}

int VekCallbackManager::CountCallbacks(const std::string& eventName) const {
    int n = 0;
    for (const Entry& e : entries_)
        if (e.live && e.eventName == eventName) ++n;
    return n;
}
