// The data upgrade of a layout view: the host's common view upgrade, then everything the view owns (its profiles,
// plane profiles, use-edge features and axis profiles) is marked out of date, so that the next update rebuilds it.
#pragma once
#include "VekClass.h"
#include "VekEViewUpgradeAdapter.h"
#include "VekExport.h"
#include "VekIDibUpgrade.h"

class VEK_TESTED_INTERNAL VekEViewMoxDibUpgrade : public VekImplements<VekEViewUpgradeAdapter, VekIDibUpgrade> {
    VEK_DECLARE_CLASS(VekEViewMoxDibUpgrade)
public:
    VekEViewMoxDibUpgrade() = default;

    // A common upgrade answering other than S_OK is the answer, nothing marked. A view without profile owner or
    // use-edge owner, or whose profiles cannot be listed: E_UNEXPECTED.
    HRESULT Upgrade(int level) override;

protected:
    ~VekEViewMoxDibUpgrade() override = default;
};
