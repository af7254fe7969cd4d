// A layout view as a node of the drawing-update graph: up to date when its use-edges, their imported arcs, its
// axis manager, its sketch's planar support (for the view types that have one) and the imported geometry later
// created in its sketch all are.
#pragma once
#include "VekECompDrwUpdateAdapter.h"
#include "VekEViewMoxDrwUpdateListener.h"
#include "VekFromUnknown.h"

inline constexpr VekIID CLSID_VekEViewMoxDrwUpdate = VekIID::Parse("{D01E5EB3-EE27-41B4-9D8B-DA86DC751FEA}");

class VEK_TESTED_INTERNAL VekEViewMoxDrwUpdate : public VekECompDrwUpdateAdapter {
    VEK_DECLARE_CLASS(VekEViewMoxDrwUpdate)
    VEK_DECLARE_FROM_UNKNOWN(VekEViewMoxDrwUpdate)
public:
    VekEViewMoxDrwUpdate() = default;

    void GetUpdateDependencies(VekListValVekISpecObject_var& dependencies) override;

    // Null until the first call of GetUpdateDependencies.
    VekEViewMoxDrwUpdateListener* GetSketchListener() const { return listener_.get(); }

protected:
    ~VekEViewMoxDrwUpdate() override;

private:
    VekVar<VekEViewMoxDrwUpdateListener> listener_;
};
