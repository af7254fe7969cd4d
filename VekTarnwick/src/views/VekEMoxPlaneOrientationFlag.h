// The orientation flag of the planes, profiles and axes made on a view's subsets, for the host's commands that show
// and flip it. The value lives in this extension object only, not in the document.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIOrientationFlag.h"

class VEK_TESTED_INTERNAL VekEMoxPlaneOrientationFlag : public VekImplements<VekExtension, VekIOrientationFlag> {
    VEK_DECLARE_CLASS(VekEMoxPlaneOrientationFlag)
public:
    VekEMoxPlaneOrientationFlag() = default;

    // The value last set, 0 until then.
    int GetOrientation() override;
    // Kept as given.
    void SetOrientation(int orientation) override;
    // No element shows the flag: element empty, E_FAIL.
    HRESULT GetFlagElement(VekBaseUnknown_var& element) override;

protected:
    ~VekEMoxPlaneOrientationFlag() override = default;

private:
    int orientation_ = 0;
};
