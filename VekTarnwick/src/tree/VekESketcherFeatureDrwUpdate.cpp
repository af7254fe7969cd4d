/*
 * Turns events of one feature into an update status that dependents can follow. The first status
 * query or impact registration subscribes to the feature and binds component_, which holds the
 * listeners and the cached status. From then on a feature event recomputes the status and stores
 * it in the component, and IsUpToDate answers from that cache while it is valid. Deletion and undo
 * drop and restore the subscriptions through ChangeComponentState.
 */
#include "VekESketcherFeatureDrwUpdate.h"

#include "VekAssert.h"
#include "VekCallbacks.h"
#include "VekIMechanicalProperties.h"
#include "VekISpecEvents.h"
#include "VekISpecObject.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"
#include "VekSpecNewEvents.h"

VEK_DEFINE_LAYOUT_CLASS(VekESketcherFeatureDrwUpdate, VekMetaClass::KindDataExtension,
                        VekIDrwUpdateObservable::MetaObject(), VekTypeName::ProjectedGeometryMox,
                        VekTypeName::IntersectedGeometryMox, VekTypeName::OffsetGeometryMox,
                        VekTypeName::SilhouetteGeometryMox, VekTypeName::R21SilhouetteGeometryMox,
                        VekTypeName::R21ProjectedGeometryMox, VekTypeName::R21IntersectedGeometryMox,
                        VekTypeName::SketchSupport, VekTypeName::Imported3DArc)

VekESketcherFeatureDrwUpdate::~VekESketcherFeatureDrwUpdate() {
    // The feature keeps its callbacks as long as it lives; none may reach this extension once it is gone.
    Unsubscribe();
}

HRESULT VekESketcherFeatureDrwUpdate::InitUpdateComponent() {
    // Makes repeated calls cheap and keeps Subscribe from running twice, which its own check would
    // reject.
    if (initialised_) return S_OK;
    Subscribe();
    const HRESULT rc = component_.InitDrwUpdateComponent(Self());
    initialised_ = 1;
    return rc;
}

void VekESketcherFeatureDrwUpdate::Subscribe() {
    // One live handle is enough to refuse: registering again would overwrite the handles, and the
    // old callbacks could no longer be removed.
    VEK_ENSURE_TRUE(!IsSubscribed(), "", );
    VekBaseUnknown* feature = GetOwner();
    updateCallback_ = VekAddCallback(feature, VekSpecNewEvents::UpdateEvent, &EventCallback, this);
    // A failed registration leaves its handle at 0 and does not stop the others; Unsubscribe skips
    // such handles.
    if (updateCallback_ == 0) VEK_ASSERT_BOOL("");
    stampCallback_ = VekAddCallback(feature, VekSpecNewEvents::UpdateStampEvent, &EventCallback, this);
    if (stampCallback_ == 0) VEK_ASSERT_BOOL("");
    VekISpecEvents_var events(feature);
    VEK_ENSURE_HANDLE(events, );
    specEventsCallback_ = VekAddCallback(feature, events->GetSpecEventName(), &EventCallback, this);
    if (specEventsCallback_ == 0) VEK_ASSERT_BOOL("");
}

// Zeroing the handles makes a second call harmless, as when the destructor follows a deletion, and
// lets Subscribe pass its check after an undo.
void VekESketcherFeatureDrwUpdate::Unsubscribe() {
    for (VekCallbackHandle* handle : {&updateCallback_, &stampCallback_, &specEventsCallback_}) {
        if (*handle != 0) (void)VekRemoveCallback(GetOwner(), *handle);
        *handle = 0;
    }
}

void VekESketcherFeatureDrwUpdate::EventCallback(const std::string&, void*, VekBaseUnknown*, void* clientData,
                                                 VekCallbackHandle) {
    // clientData is the this pointer given in Subscribe, so the cast must name this same class.
    static_cast<VekESketcherFeatureDrwUpdate*>(clientData)->OnFeatureEvent();
}

void VekESketcherFeatureDrwUpdate::OnFeatureEvent() {
    VEK_ENSURE_TRUE(SUCCEEDED(component_.InitDrwUpdateComponent(Self())), "", );
    // The status is worked out at once instead of just invalidating the cache, so the component
    // receives the new value with the event.
    component_.SetStatusCache(ComputeUpdateStatus() ? 1 : 0, 1);
}

bool VekESketcherFeatureDrwUpdate::ComputeUpdateStatus() {
    // Here and below, true is the answer when no status can be had, so that a broken or deleted
    // leaf does not hold its dependents out of date.
    VEK_ENSURE_TRUE(SUCCEEDED(InitUpdateComponent()), "", true);
    if (component_.IsGarbaged()) return true;
    VekISpecObject_var feature(GetOwner());
    VEK_ENSURE_HANDLE(feature, true);
    // A switched-off feature holds nobody back.
    if (VekIMechanicalProperties_var properties(GetOwner()); properties && properties->IsInactive() != 0) return true;
    return feature->IsUpToDate(nullptr);
}

bool VekESketcherFeatureDrwUpdate::IsUpToDate() {
    VEK_ENSURE_TRUE(SUCCEEDED(InitUpdateComponent()), "", true);
    unsigned char cached = 1;
    // CacheIsValid fills cached: a valid 0 returns false straight away, with no question to the
    // feature.
    if (component_.CacheIsValid(cached)) return cached != 0;
    const bool status = ComputeUpdateStatus();
    component_.SetStatusCache(status ? 1 : 0, 1);
    return status;
}

HRESULT VekESketcherFeatureDrwUpdate::AddUpdateImpact(VekIDrwUpdateListener* listener) {
    // Goes through the full initialisation, because an impact listener relies on the feature's
    // events being followed.
    if (FAILED(InitUpdateComponent())) return E_UNEXPECTED;
    return component_.AddUpdateImpact(listener);
}

HRESULT VekESketcherFeatureDrwUpdate::RemoveUpdateImpact(VekIDrwUpdateListener* listener) {
    if (FAILED(InitUpdateComponent())) return E_UNEXPECTED;
    return component_.RemoveUpdateImpact(listener);
}

HRESULT VekESketcherFeatureDrwUpdate::AddApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) {
    (void)component_.InitDrwUpdateComponent(Self());
    // Binding the component is enough here; no feature events are subscribed to for an applicative
    // listener.
    return component_.AddApplicativeUpdateListener(listener);
}

HRESULT VekESketcherFeatureDrwUpdate::RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) {
    (void)component_.InitDrwUpdateComponent(Self());
    return component_.RemoveApplicativeUpdateListener(listener);
}

HRESULT VekESketcherFeatureDrwUpdate::ChangeComponentState(int oldState, int newState, VekBaseUnknown* context) {
    VEK_ENSURE_TRUE(SUCCEEDED(component_.InitDrwUpdateComponent(Self())), "", E_UNEXPECTED);
    // State 1 is deleted and 0 is alive: a change from 0 to 1 unsubscribes, one from 1 to 0
    // subscribes again, and other pairs leave the callbacks alone.
    if (oldState == 1 && newState == 0) Subscribe();
    if (oldState == 0 && newState == 1) Unsubscribe();
    VEK_ENSURE_TRUE(SUCCEEDED(component_.DoChangeComponentState(oldState, newState, context)), "", E_UNEXPECTED);
    // Asked after the change has been passed to the component; a deleted leaf then counts as up to
    // date.
    if (component_.IsGarbaged()) component_.SetStatusCache(1, 0);
    return S_OK;
}
