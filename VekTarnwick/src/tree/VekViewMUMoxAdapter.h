// Base of the layout's view make-ups: the host's make-up behaviour, with the operations that have no meaning in a
// layout (its sheet, its scale factor, the axis visibility) refused. Layout make-up extensions derive from it.
#pragma once
#include "VekDftViewMakeUpAdapter.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekViewMUMoxAdapter : public VekDftViewMakeUpAdapter {
    VEK_DECLARE_CLASS(VekViewMUMoxAdapter)
public:
    VekViewMUMoxAdapter() = default;

    // Refused: each logs and answers E_FAIL, its output untouched.
    HRESULT GetSheet(VekBaseUnknown_var& sheet) override;
    HRESULT GetScaleFactor(double& factor) override;
    HRESULT SetAxisVisibility(bool visible) override;
    HRESULT IsAxisVisible(bool& visible) override;

protected:
    ~VekViewMUMoxAdapter() override = default;
};
