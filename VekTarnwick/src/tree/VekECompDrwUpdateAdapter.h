// Base of the composite nodes of the drawing-update graph (layout, sheets, views): a node that is up to date when
// everything it depends on is. It wires itself on first use (its dependencies, its redraw listener), recomputes its
// status when a dependency announces a change, and follows the host's component state. Subclasses only say what
// the node depends on.
#pragma once
#include "VekClass.h"
#include "VekDrwUpdateObservableComp.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekIDrwUpdateListener.h"
#include "VekIDrwUpdateObservable.h"
#include "VekISpecObject.h"

// The node answers VekIDrwUpdateListener itself: the host's linked forwarder of that interface is the extension.
inline constexpr VekIID CLSID_VekECompDrwUpdateAdapter = VekIID::Parse("{913C6C5A-7A4F-47B7-9486-2288769DFCF3}");

class VEK_TESTED_INTERNAL VekECompDrwUpdateAdapter
    : public VekImplements<VekExtension, VekIDrwUpdateObservable, VekIDrwUpdateListener> {
    VEK_DECLARE_CLASS(VekECompDrwUpdateAdapter)
    VEK_DECLARE_FROM_UNKNOWN(VekECompDrwUpdateAdapter)
public:
    HRESULT ChangeComponentState(int oldState, int newState, VekBaseUnknown* context) override;

    // VekIDrwUpdateObservable
    bool IsUpToDate() override;
    HRESULT AddUpdateImpact(VekIDrwUpdateListener* listener) override;
    HRESULT RemoveUpdateImpact(VekIDrwUpdateListener* listener) override;
    HRESULT AddApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) override;
    HRESULT RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) override;

    // What this node depends on.
    virtual void GetUpdateDependencies(VekListValVekISpecObject_var& dependencies) = 0;
    virtual HRESULT InitUpdateComponent();
    // Also VekIDrwUpdateListener::AddUpdateDependencies.
    HRESULT AddUpdateDependencies(const VekListValVekBaseUnknown_var& dependencies) override;
    // The reaction to a dependency's event: the event's source and status are not used; the node answers from the
    // caches of its dependencies, asking those it cannot follow.
    virtual void Refresh(VekBaseUnknown* source, unsigned char status);

    // VekIDrwUpdateListener
    void OnDrwUpdateEvent(VekBaseUnknown* source, unsigned char status) override { Refresh(source, status); }

    bool ComputeUpdateStatus();

    // The node's state, for readers that watch it (tests, the demo).
    VekDrwUpdateObservableComp& GetComponent() { return component_; }

protected:
    VekECompDrwUpdateAdapter() = default;
    ~VekECompDrwUpdateAdapter() override = default;
    VekBaseUnknown* Self() { return static_cast<VekIDrwUpdateObservable*>(this); }

private:
    VekDrwUpdateObservableComp component_;
    int initialised_ = 0;
};
