// Base of drawing subscribers: keeps the callbacks an object registered on its publishers, so that they can be
// removed per publisher, per event name, or all at once when the object unsubscribes or goes.
#pragma once
#include <string>
#include <vector>

#include "VekCallbackManager.h"
#include "VekExtension.h"
#include "VekWeakRef.h"

class VekEventSubscriber : public VekExtension {
public:
    // The host's class of subscribers, which extension classes name as their base.
    static const VekMetaClass* MetaObject();

    // A callback on publisher, kept by the subscriber; 0 when the publisher refuses it.
    VekCallbackHandle AddSubscription(VekBaseUnknown* publisher, const std::string& eventName,
                                      VekCallbackFunction function, void* data);
    // S_OK, or S_FALSE when the subscriber had nothing there.
    HRESULT RemoveSubscriptionsOn(VekBaseUnknown* publisher);
    HRESULT RemoveInterfaceSubscriptions(const std::string& eventName);
    void RemoveAllSubscriptions();
    // Callbacks that clients register on the subscriber itself.
    VekCallbackManager* GetCallbackManager() { return &own_; }
    int SubscriptionCount() const { return static_cast<int>(subscriptions_.size()); }

protected:
    VekEventSubscriber() = default;
    ~VekEventSubscriber() override;

private:
    struct Subscription {
        VekBaseUnknown_WR publisher;
        std::string eventName;
        VekCallbackHandle handle;
    };
    std::vector<Subscription> subscriptions_;
    VekCallbackManager own_;
};
