// Asks the dependencies of a drawing-update node, one after the other, whether they are up to date, and stops
// asking at the first that is not.
#pragma once
#include "VekDbiInvokeOperation.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekDrwUpdateDependencyCheckOper : public VekDbiInvokeOperation {
public:
    VekDrwUpdateDependencyCheckOper() = default;

    HRESULT Run(VekBaseUnknown* listener) override;
    bool GetResult() const { return result_; }
    // Listeners seen that embed no update component: those a node cannot follow and must ask.
    int GetUnfollowedCount() const { return unfollowed_; }

private:
    bool result_ = true;
    int unfollowed_ = 0;
};
