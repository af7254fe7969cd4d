// Tells one isolation observer of a view that elements of the view's sketch were isolated.
#pragma once
#include "VekClass.h"
#include "VekDbiInvokeOperation.h"
#include "VekExport.h"
#include "VekList.h"

class VEK_TESTED_INTERNAL VekElemIsolatedOperation : public VekDbiInvokeOperation {
    VEK_DECLARE_CLASS(VekElemIsolatedOperation)
public:
    // The plug and the context are not counted: the operation lives for one notice. The list is copied.
    VekElemIsolatedOperation(VekBaseUnknown* plug, VekBaseUnknown* context,
                             const VekListValVekBaseUnknown_var& elements);

    HRESULT Run(VekBaseUnknown* listener) override;

private:
    VekBaseUnknown* plug_;
    VekBaseUnknown* context_;
    VekListValVekBaseUnknown_var elements_;
};
