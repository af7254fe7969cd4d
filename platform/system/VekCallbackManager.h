// Callbacks by event name on one object: the host's event subscription. An object owns one manager; clients
// register a function for an event name and get a 32-bit handle back (0 means refused). Dispatch calls the live
// callbacks of that name in registration order over a snapshot, so callbacks may add or remove callbacks while
// being called; one removed during a dispatch is not called afterwards.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

class VekBaseUnknown;

using VekCallbackHandle = std::uint32_t;

// Arguments as the host passes them: the event name, the event data, the notifying object, the client's own
// data, and the handle of the callback being run.
using VekCallbackFunction = void (*)(const std::string& eventName, void* eventData, VekBaseUnknown* notifier,
                                     void* clientData, VekCallbackHandle handle);

class VekCallbackManager {
public:
    VekCallbackManager() = default;
    // A manager destroyed by one of its own callbacks ends that dispatch without touching itself again.
    ~VekCallbackManager();
    VekCallbackManager(const VekCallbackManager&) = delete;
    VekCallbackManager& operator=(const VekCallbackManager&) = delete;

    // 0 when the name is empty or the function null.
    VekCallbackHandle AddCallback(const std::string& eventName, VekCallbackFunction function, void* clientData);
    // False when the handle is unknown (already removed, or never given).
    bool RemoveCallback(VekCallbackHandle handle);
    // Removes every callback registered with this client data; answers how many went.
    int RemoveCallbacksOf(void* clientData);
    // Calls the callbacks of eventName; answers how many were called. A callback that throws does not stop the
    // others: the first exception is thrown on once every callback of the snapshot ran.
    int DispatchCallbacks(const std::string& eventName, void* eventData, VekBaseUnknown* notifier);
    int CountCallbacks(const std::string& eventName) const;

private:
    struct Entry {
        VekCallbackHandle handle;
        std::string eventName;
        VekCallbackFunction function;
        void* clientData;
        bool live;
    };
    static VekCallbackHandle NextHandle();
    const Entry* Find(VekCallbackHandle handle) const;
    void EraseRemoved();
    std::vector<Entry> entries_;
    // False once the process-wide handle counter wrapped while this manager held callbacks.
    bool sortedByHandle_ = true;
    int dispatching_ = 0;
    // Set by the destructor when a dispatch is under way on this manager (the innermost one's local flag).
    bool* destroyedDuringDispatch_ = nullptr;
};
