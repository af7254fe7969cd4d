// The data upgrade of the layout root: the host's upgrade of the drawing, then the stamp of the layout's data
// version.
#pragma once
#include "VekClass.h"
#include "VekEDrawingDibUpgradeAdapter.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekEZandorDibUpgrade : public VekEDrawingDibUpgradeAdapter {
    VEK_DECLARE_CLASS(VekEZandorDibUpgrade)
public:
    static constexpr int UpgradedVersion = 620102;

    VekEZandorDibUpgrade() = default;

    // S_OK once "Version" holds UpgradedVersion. The host's upgrade failing: E_UNEXPECTED, nothing stamped; the
    // stamp not written (no attribute access, no "Version", a refused write): E_FAIL.
    HRESULT Upgrade(int level) override;

protected:
    ~VekEZandorDibUpgrade() override = default;
};
