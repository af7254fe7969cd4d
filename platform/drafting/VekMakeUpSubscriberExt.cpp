/*
 * Listens on behalf of a make-up to the update events of the view it places and counts the updates
 * heard. Subscribe registers a static callback and passes the extension itself as client data,
 * which is how the callback reaches its counter. The subscribed_ flag keeps a second Subscribe
 * from registering again, and deleting the make-up ends the subscription through Unsubscribe.
 */
#include "VekMakeUpSubscriberExt.h"

#include "VekAssert.h"
#include "VekSpecAttrByName.h"
#include "VekSpecNewEvents.h"

VEK_DEFINE_CLASS(VekMakeUpSubscriberExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "DrwViewMakeUp",
                 "VekDrafting")

void VekMakeUpSubscriberExt::OnViewUpdated(const std::string&, void*, VekBaseUnknown*, void* clientData,
                                           VekCallbackHandle) {
    ++static_cast<VekMakeUpSubscriberExt*>(clientData)->heard_;
}

HRESULT VekMakeUpSubscriberExt::Subscribe() {
    if (subscribed_) return S_OK;
    VekBaseUnknown_var view = VekSpecAttrByName::GetFeature(GetOwner(), "ViewMakeUpView");
    VEK_ENSURE(view, "A make-up without view cannot subscribe", E_FAIL);
    VEK_ENSURE_TRUE(AddSubscription(view.get(), VekSpecNewEvents::UpdateEvent, &OnViewUpdated, this) != 0, "", E_FAIL);
    subscribed_ = true;
    return S_OK;
}

HRESULT VekMakeUpSubscriberExt::Unsubscribe() {
    // Runs whether or not a subscription exists; the earlier flag only decides between S_OK and
    // S_FALSE.
    RemoveAllSubscriptions();
    const bool was = subscribed_;
    subscribed_ = false;
    return was ? S_OK : S_FALSE;
}

HRESULT VekMakeUpSubscriberExt::ChangeComponentState(int fromState, int toState, VekBaseUnknown*) {
    // A deleted make-up hears nothing; undoing the deletion does not subscribe it again by itself.
    if (fromState == ComponentExisting && toState == ComponentDeleted) (void)Unsubscribe();
    return S_OK;
}
