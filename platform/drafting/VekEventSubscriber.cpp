/*
 * Remembers each callback registered through it, so that they can be withdrawn by publisher, by
 * event name or all at once on destruction. Publishers are held weakly: a subscription does not
 * keep its publisher alive, and for one that has died only the record is dropped, with no removal
 * call.
 */
#include "VekEventSubscriber.h"

#include "VekCallbacks.h"
#include "VekClass.h"

const VekMetaClass* VekEventSubscriber::MetaObject() {
    static const VekMetaClass* cache = nullptr;
    return fct_RetrieveMetaObject(cache, "VekEventSubscriber", VekMetaClass::KindFreeStanding,
                                  VekExtension::MetaObject(), "VekNull", "VekDrafting", sizeof(VekEventSubscriber));
}

VekEventSubscriber::~VekEventSubscriber() { RemoveAllSubscriptions(); }

VekCallbackHandle VekEventSubscriber::AddSubscription(VekBaseUnknown* publisher, const std::string& eventName,
                                                      VekCallbackFunction function, void* data) {
    const VekCallbackHandle handle = VekAddCallback(publisher, eventName, function, data);
    // A handle of 0 means that no callback was registered; nothing is recorded and the caller
    // receives the 0.
    if (handle != 0) subscriptions_.push_back(Subscription{VekBaseUnknown_WR(publisher), eventName, handle});
    return handle;
}

HRESULT VekEventSubscriber::RemoveSubscriptionsOn(VekBaseUnknown* publisher) {
    bool removed = false;
    for (auto it = subscriptions_.begin(); it != subscriptions_.end();) {
        VekBaseUnknown* live = it->publisher.Peek();
        // Records of dead publishers do not match here; they stay until removed by event name or
        // by the destructor.
        if (live != nullptr && VekIsEqual(live, publisher)) {
            (void)VekRemoveCallback(live, it->handle);
            // erase answers the next element, so only the other branch advances the iterator.
            it = subscriptions_.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed ? S_OK : S_FALSE;
}

HRESULT VekEventSubscriber::RemoveInterfaceSubscriptions(const std::string& eventName) {
    bool removed = false;
    for (auto it = subscriptions_.begin(); it != subscriptions_.end();) {
        if (it->eventName == eventName) {
            if (VekBaseUnknown* live = it->publisher.Peek()) (void)VekRemoveCallback(live, it->handle);
            // The record goes whether or not its publisher lives, so S_OK can also mean that only
            // stale records were dropped.
            it = subscriptions_.erase(it);
            removed = true;
        } else {
            ++it;
        }
    }
    return removed ? S_OK : S_FALSE;
}

void VekEventSubscriber::RemoveAllSubscriptions() {
    for (const Subscription& s : subscriptions_)
        if (VekBaseUnknown* live = s.publisher.Peek()) (void)VekRemoveCallback(live, s.handle);
    subscriptions_.clear();
}
