// The host's drawing subscriber of make-ups ("DrwViewMakeUp"): a make-up subscribes once to the update events of
// the view it places, so that the host hears when that view changes; unsubscribing drops those callbacks.
#pragma once
#include "VekClass.h"
#include "VekEventSubscriber.h"
#include "VekIDrwSubscriber.h"

class VekMakeUpSubscriberExt : public VekImplements<VekEventSubscriber, VekIDrwSubscriber> {
    VEK_DECLARE_CLASS(VekMakeUpSubscriberExt)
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
    HRESULT Subscribe() override;
    HRESULT Unsubscribe() override;
    int IsSubscribed() override { return subscribed_ ? 1 : 0; }
    HRESULT RefreshSubscriptions() override { return S_OK; }
    HRESULT ChangeComponentState(int fromState, int toState, VekBaseUnknown* context) override;

    // How many times the placed view was heard updating since the subscription.
    int HeardViewUpdates() const { return heard_; }

protected:
    VekMakeUpSubscriberExt() = default;
    ~VekMakeUpSubscriberExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    static void OnViewUpdated(const std::string&, void*, VekBaseUnknown*, void* clientData, VekCallbackHandle);
    bool subscribed_ = false;
    int heard_ = 0;
};
