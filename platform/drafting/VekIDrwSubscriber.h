// Interface of a drawing object's subscription to the events of what it depends on.
//   AddSubscription(publisher, eventName, function, data)   a callback on a publisher, kept by the subscriber
//   RemoveSubscriptionsOn(publisher)                        the subscriber's callbacks on that publisher
//   RemoveInterfaceSubscriptions(eventName)                 the subscriber's callbacks of that event, anywhere
//   GetCallbackManager()                                    the subscriber's own callbacks
//   Subscribe() / Unsubscribe()                             the object's own subscriptions; a second Subscribe
//                                                           answers S_OK and does nothing
//   IsSubscribed()                                          1 or 0
//   RefreshSubscriptions()                                  no effect
#pragma once
#include <string>

#include "VekBaseUnknown.h"
#include "VekCallbackManager.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIDrwSubscriber = VekIID::Parse("{9F5B7D20-4C6E-4A32-8B84-6E2F3A4B5C0D}");

class VekIDrwSubscriber : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDrwSubscriber)
public:
    virtual VekCallbackHandle AddSubscription(VekBaseUnknown* publisher, const std::string& eventName,
                                              VekCallbackFunction function, void* data) = 0;
    virtual HRESULT RemoveSubscriptionsOn(VekBaseUnknown* publisher) = 0;
    virtual HRESULT RemoveInterfaceSubscriptions(const std::string& eventName) = 0;
    virtual VekCallbackManager* GetCallbackManager() = 0;
    virtual HRESULT Subscribe() = 0;
    virtual HRESULT Unsubscribe() = 0;
    virtual int IsSubscribed() = 0;
    virtual HRESULT RefreshSubscriptions() = 0;
};
VEK_DECLARE_HANDLE(VekIDrwSubscriber);
