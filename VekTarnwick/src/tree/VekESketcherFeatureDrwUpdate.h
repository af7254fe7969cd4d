// The geometry that views show (use-edge sets, sketch supports, imported 3D arcs) as leaf nodes of the
// drawing-update graph: a leaf declares no dependency; its status is its own feature's up-to-date state, followed
// through the feature's update and change events.
#pragma once
#include "VekCallbackManager.h"
#include "VekClass.h"
#include "VekDrwUpdateObservableComp.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIDrwUpdateObservable.h"

class VEK_TESTED_INTERNAL VekESketcherFeatureDrwUpdate : public VekImplements<VekExtension, VekIDrwUpdateObservable> {
    VEK_DECLARE_CLASS(VekESketcherFeatureDrwUpdate)
public:
    VekESketcherFeatureDrwUpdate() = default;

    // Follows the feature's deletion (no more events, up to date for its dependents) and its return by undo.
    HRESULT ChangeComponentState(int oldState, int newState, VekBaseUnknown* context) override;

    // VekIDrwUpdateObservable
    bool IsUpToDate() override;
    HRESULT AddUpdateImpact(VekIDrwUpdateListener* listener) override;
    HRESULT RemoveUpdateImpact(VekIDrwUpdateListener* listener) override;
    HRESULT AddApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) override;
    HRESULT RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) override;

    // Once: subscribes to the feature's events and binds the component.
    virtual HRESULT InitUpdateComponent();

    bool ComputeUpdateStatus();

    // The node's state, for readers that watch it (tests, the demo).
    VekDrwUpdateObservableComp& GetComponent() { return component_; }
    bool IsSubscribed() const { return updateCallback_ != 0 || stampCallback_ != 0 || specEventsCallback_ != 0; }

protected:
    ~VekESketcherFeatureDrwUpdate() override;

private:
    VekBaseUnknown* Self() { return static_cast<VekIDrwUpdateObservable*>(this); }
    void Subscribe();
    void Unsubscribe();
    void OnFeatureEvent();
    static void EventCallback(const std::string& eventName, void* eventData, VekBaseUnknown* notifier, void* clientData,
                              VekCallbackHandle handle);

    VekDrwUpdateObservableComp component_;
    int initialised_ = 0;
    VekCallbackHandle updateCallback_ = 0;
    VekCallbackHandle stampCallback_ = 0;
    VekCallbackHandle specEventsCallback_ = 0;
};
