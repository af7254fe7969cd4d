// The sketch upgrade of a layout view: in place of the host's sketch upgrade, the view's own data upgrade runs at
// SketchUpgradeLevel. The host's configuration of the upgrade is kept.
#pragma once
#include "VekClass.h"
#include "VekEViewUpgradeAdapter.h"
#include "VekExport.h"

class VEK_TESTED_INTERNAL VekEViewMoxUpgrade : public VekEViewUpgradeAdapter {
    VEK_DECLARE_CLASS(VekEViewMoxUpgrade)
public:
    static constexpr int SketchUpgradeLevel = 1000;

    VekEViewMoxUpgrade() = default;

    // Reports nothing: the data upgrade's answer is not looked at.
    void Upgrade(VekUpgradeContext& context) override;

protected:
    ~VekEViewMoxUpgrade() override = default;
};
