// The host's drawing subscriber of make-ups ("DrwViewMakeUp"): a make-up subscribes once to the update events of
// the view it places, so that the host hears when that view changes; unsubscribing drops those callbacks.
#pragma once
#include "VekClass.h"
#include "VekDrwSubscriberAdapter.h"

class VekMakeUpSubscriberExt : public VekDrwSubscriberAdapter<> {
    VEK_DECLARE_CLASS(VekMakeUpSubscriberExt)
public:
    HRESULT Subscribe() override;
    HRESULT Unsubscribe() override;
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
    int heard_ = 0;
};
