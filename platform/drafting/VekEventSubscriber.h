// The host's event-subscriber base: the subscriptions an extension holds on publishers (callbacks by event name),
// kept so that they can be removed by publisher or by event, and removed all when the subscriber goes. Publishers
// are held weakly: a subscription on a publisher that died is simply forgotten.
#pragma once
#include <string>
#include <vector>

#include "VekCallbackManager.h"
#include "VekWeakRef.h"

class VekEventSubscriber {
public:
    VekEventSubscriber() = default;
    VekEventSubscriber(const VekEventSubscriber&) = delete;
    VekEventSubscriber& operator=(const VekEventSubscriber&) = delete;
    virtual ~VekEventSubscriber();

    // 0 when the publisher publishes nothing (logged by the platform) or the name or function is missing.
    VekCallbackHandle AddSubscription(VekBaseUnknown* publisher, const std::string& eventName,
                                      VekCallbackFunction function, void* data);
    // S_OK when at least one went, S_FALSE when there was none; E_INVALIDARG (logged) for a null publisher.
    HRESULT RemoveSubscriptionsOn(VekBaseUnknown* publisher);
    HRESULT RemoveInterfaceSubscriptions(const std::string& eventName);
    HRESULT RemoveAllSubscriptions();
    int CountSubscriptions() const { return static_cast<int>(subscriptions_.size()); }
    VekCallbackManager* GetCallbackManager() { return &callbacks_; }

private:
    struct Subscription {
        VekBaseUnknown_WR publisher;
        std::string eventName;
        VekCallbackHandle handle;
    };
    std::vector<Subscription> subscriptions_;
    VekCallbackManager callbacks_;
};
