// The axis manager ("AxisManagerMox") as a feature, a node of the drawing-update graph and a removable object: its
// update rewrites the absolute axis of its view's sketch from the associated entity's plane (first direction
// negated in association mode 1) and deletes the axis manager once the entity is gone; going out of date takes the
// view and its sketch support with it; its node's status is its feature's own up-to-date state; its removal
// deletes the B-rep feature made for an associated face.
#pragma once
#include "LifeCycleObject.h"
#include "VekClass.h"
#include "VekDrwUpdateObservableComp.h"
#include "VekExport.h"
#include "VekIDrwUpdateObservable.h"
#include "VekSpecObjectExt.h"

class VEK_TESTED_INTERNAL VekEAxisManagerMoxSpecObject
    : public VekImplements<VekSpecObjectExt, VekIDrwUpdateObservable, LifeCycleObject> {
    VEK_DECLARE_CLASS(VekEAxisManagerMoxSpecObject)
public:
    HRESULT ChangeComponentState(int fromState, int toState, VekBaseUnknown* context) override;
    // 0 after an update or when nothing was to be done; 1 without view sketch; the base update's failure. A mode
    // that cannot be read or an axis the sketch refuses answers E_FAIL and leaves the axis manager out of date.
    HRESULT Update(VekISpecObject_var context = nullptr) override;
    void SetUpToDate(bool upToDate) override;
    void remove(int context) override;

    virtual HRESULT InitUpdateComponent();
    // VekIDrwUpdateObservable
    bool IsUpToDate() override;
    HRESULT AddUpdateImpact(VekIDrwUpdateListener* listener) override;
    HRESULT RemoveUpdateImpact(VekIDrwUpdateListener* listener) override;
    HRESULT AddApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) override;
    HRESULT RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) override;

    // The node's state, for readers that watch it (tests, the demo).
    VekDrwUpdateObservableComp& GetComponent() { return component_; }

protected:
    VekEAxisManagerMoxSpecObject() = default;
    ~VekEAxisManagerMoxSpecObject() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    VekBaseUnknown* Self() { return static_cast<VekIDrwUpdateObservable*>(this); }
    VekISpecObject_var GetView();
    VekISpecObject_var GetViewSketchSupport(const VekISpecObject_var& view);

    VekDrwUpdateObservableComp component_;
};
