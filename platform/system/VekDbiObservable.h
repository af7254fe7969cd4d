// An observer list: listeners in insertion order, held by weak references so the list never keeps one alive.
// Two listeners are the same when their implementation objects are; a dead listener is skipped and dropped.
#pragma once
#include <cstddef>
#include <string>
#include <unordered_map>
#include <vector>

#include "VekList.h"
#include "VekStatus.h"
#include "VekWeakRef.h"

class VekDbiInvokeOperation;

class VekDbiObservable {
public:
    explicit VekDbiObservable(const char* name = nullptr);

    const std::string& GetName() const { return name_; }

    // S_OK, also when the listener's implementation is already listed (nothing changes then).
    // E_INVALIDARG for null, E_FAIL for an object that cannot be seen weakly (both logged).
    HRESULT AddListener(VekBaseUnknown* listener);
    // S_OK when removed, S_FALSE when it was not listed, E_INVALIDARG (logged) for null.
    HRESULT RemoveListener(VekBaseUnknown* listener);

    // Runs the operation on each live listener of a snapshot taken now: listeners added or removed meanwhile count
    // from the next run. Goes on after a failure; answers S_OK when every run succeeded, else the first failure.
    // The flag has no effect. A null operation answers E_INVALIDARG (logged).
    HRESULT InvokeClients(VekDbiInvokeOperation* operation, int flag);

    // Appends a handle to every live listener, in order.
    HRESULT GetListeners(VekListValVekBaseUnknown_var& listeners);
    int GetListenersCount() const;
    // True when the listener's implementation is listed and alive.
    bool IsListenerValid(VekBaseUnknown* listener) const;

private:
    // Position of the live listener with the same implementation, or -1.
    int Find(VekBaseUnknown* listener) const;
    void DropDead();
    void Reindex();

    std::string name_;
    // Dead entries are invisible and dropped at the next run, listing or compaction; a removed listener leaves an
    // empty entry until then, so that the positions of the others hold.
    std::vector<VekBaseUnknown_WR> listeners_;
    // Position by implementation object, kept once the list is long enough for a scan to cost (a node with
    // thousands of dependencies adds each in constant time).
    std::unordered_map<VekBaseUnknown*, std::size_t> positions_;
    bool indexed_ = false;
    std::size_t holes_ = 0;
};
