// Undo record of a status change of a VekDrwUpdateObservableComp: applying a status restores the component's
// cache without telling anyone until the undo or redo step is over.
#pragma once
#include "VekDrwUpdateModification.h"

class VEK_TESTED_INTERNAL VekDrwUpdateCompStatusModif : public VekDrwUpdateModification {
    VEK_DECLARE_CLASS(VekDrwUpdateCompStatusModif)
public:
    // One reference for the caller.
    VekDrwUpdateCompStatusModif(VekBaseUnknown* component, int oldStatus, int newStatus)
        : VekDrwUpdateModification(component, oldStatus, newStatus) {}

    void ApplyStatus(int status) override;

protected:
    ~VekDrwUpdateCompStatusModif() override = default;
};
