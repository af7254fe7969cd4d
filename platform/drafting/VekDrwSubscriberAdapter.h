// Base of a drawing subscriber (VekIDrwSubscriber, with any further interfaces): the callbacks are the event
// subscriber's, kept by the extension; the subscription state is the derived class's, which says what Subscribe
// and Unsubscribe do and sets subscribed_.
#pragma once
#include <string>

#include "VekEventSubscriber.h"
#include "VekIDrwSubscriber.h"

template <class... Others>
class VekDrwSubscriberAdapter : public VekImplements<VekEventSubscriber, VekIDrwSubscriber, Others...> {
public:
    VekCallbackHandle AddSubscription(VekBaseUnknown* publisher, const std::string& eventName,
                                      VekCallbackFunction function, void* data) override {
        return VekEventSubscriber::AddSubscription(publisher, eventName, function, data);
    }
    HRESULT RemoveSubscriptionsOn(VekBaseUnknown* publisher) override {
        return VekEventSubscriber::RemoveSubscriptionsOn(publisher);
    }
    HRESULT RemoveInterfaceSubscriptions(const std::string& eventName) override {
        return VekEventSubscriber::RemoveInterfaceSubscriptions(eventName);
    }
    VekCallbackManager* GetCallbackManager() override { return VekEventSubscriber::GetCallbackManager(); }
    int IsSubscribed() override { return subscribed_ ? 1 : 0; }
    HRESULT RefreshSubscriptions() override { return S_OK; }

protected:
    ~VekDrwSubscriberAdapter() override = default;
    bool subscribed_ = false;
};
