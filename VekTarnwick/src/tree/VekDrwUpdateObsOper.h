// Tells one listener of a drawing-update node that the node's status changed, through the interface the list
// holds (dependent nodes or applicative listeners).
#pragma once
#include "VekDbiInvokeOperation.h"
#include "VekExport.h"
#include "VekIID.h"

class VEK_TESTED_INTERNAL VekDrwUpdateObsOper : public VekDbiInvokeOperation {
public:
    // iid: IID_VekIDrwUpdateListener or IID_VekIDrwAppUpdateListener; source is not counted.
    VekDrwUpdateObsOper(const VekIID& iid, VekBaseUnknown* source, unsigned char status);

    HRESULT Run(VekBaseUnknown* listener) override;

private:
    unsigned char status_;
    VekBaseUnknown* source_;
    const VekIID* iid_;
};
