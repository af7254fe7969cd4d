// The host's upgrade of a view's sketch (VekIUpgrade) and its common view upgrade. Library extensions derive from
// it and replace what they must.
//   UpgradeAlgorithmConfiguration(context)   the context's algorithm becomes "ViewDataUpgrade": the view is
//                                            upgraded through its data upgrade; S_OK
//   Upgrade(context)                         the host's sketch upgrade: the view's VekIDibUpgrade with the
//                                            context's level, or UpgradeViewCommon with it when the view has none
//   UpgradeViewCommon(level)                 what the host upgrades in every view: recorded in VekDraftingRecorder
//                                            ("Upgrade" "ViewCommon" <view> <level>); answers S_OK, or the answer a
//                                            test chose for that view with SetCommonAnswer
#pragma once
#include "VekClass.h"
#include "VekExtension.h"
#include "VekIUpgrade.h"

class VekEViewUpgradeAdapter : public VekImplements<VekExtension, VekIUpgrade> {
    VEK_DECLARE_CLASS(VekEViewUpgradeAdapter)
public:
    static constexpr const char* ViewDataUpgrade = "ViewDataUpgrade";

    VekEViewUpgradeAdapter() = default;

    HRESULT UpgradeAlgorithmConfiguration(VekUpgradeContext& context) override;
    void Upgrade(VekUpgradeContext& context) override;

    // Tests: the answer of the view's common upgrade from now on (S_OK: the default again).
    static void SetCommonAnswer(VekBaseUnknown* view, HRESULT answer);

protected:
    ~VekEViewUpgradeAdapter() override = default;
    HRESULT UpgradeViewCommon(int level);
};
