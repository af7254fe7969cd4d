// The host's data upgrade of a drawing (VekIDibUpgrade). The host's own upgrade of a drawing's data is recorded in
// VekDraftingRecorder ("Upgrade" "Drawing" <drawing> <level>) and answers S_OK, or the failure a test chose for
// that drawing with SetAnswer (logged "The drawing cannot be upgraded"). Library extensions derive from it and
// run it before their own steps.
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIDibUpgrade.h"

class VekEDrawingDibUpgradeAdapter : public VekImplements<VekExtension, VekIDibUpgrade> {
    VEK_DECLARE_CLASS(VekEDrawingDibUpgradeAdapter)
public:
    VekEDrawingDibUpgradeAdapter() = default;

    HRESULT Upgrade(int level) override;

    // Tests: the answer of the drawing's upgrade from now on (S_OK: the default again).
    static void SetAnswer(VekBaseUnknown* drawing, HRESULT answer);

protected:
    ~VekEDrawingDibUpgradeAdapter() override = default;
};
