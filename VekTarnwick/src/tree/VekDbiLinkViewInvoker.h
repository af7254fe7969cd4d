// Tells one listener of a view's positioning links that the view moved or changed. Holds the view from
// construction to destruction.
#pragma once
#include "VekBaseUnknown.h"
#include "VekDbiInvokeOperation.h"
#include "VekExport.h"
#include "VekVar.h"

class VEK_TESTED_INTERNAL VekDbiLinkViewInvoker : public VekDbiInvokeOperation {
public:
    explicit VekDbiLinkViewInvoker(VekBaseUnknown* view) : view_(view) {}

    // S_OK once told; E_UNEXPECTED (logged) for a null listener or one that is no link-view observer.
    HRESULT Run(VekBaseUnknown* listener) override;

private:
    VekBaseUnknown_var view_;
};
