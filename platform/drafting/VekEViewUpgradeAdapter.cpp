/*
 * Upgrades a view by one of two routes: the view's own data upgrade when it answers
 * VekIDibUpgrade, otherwise the common upgrade, which records the call and answers from a shared
 * table.
 */
#include "VekEViewUpgradeAdapter.h"

#include "VekDraftingRecorder.h"
#include "VekIDibUpgrade.h"
#include "VekUpgradeAnswers.h"

VEK_DEFINE_CLASS(VekEViewUpgradeAdapter, VekMetaClass::KindStatelessExtension, VekIUpgrade::MetaObject(), "View",
                 "VekDrafting")

namespace {

VekUpgradeAnswers& CommonAnswers() {
    static VekUpgradeAnswers answers;
    return answers;
}

}  // namespace

HRESULT VekEViewUpgradeAdapter::UpgradeAlgorithmConfiguration(VekUpgradeContext& context) {
    context.SetAlgorithm(ViewDataUpgrade);
    return S_OK;
}

void VekEViewUpgradeAdapter::Upgrade(VekUpgradeContext& context) {
    // Upgrade returns nothing, so the result of either route ends here; an answer set with
    // SetCommonAnswer is seen only by direct callers of UpgradeViewCommon.
    if (VekIDibUpgrade_var data(GetOwner()); data) {
        (void)data->Upgrade(context.Level());
        return;
    }
    (void)UpgradeViewCommon(context.Level());
}

HRESULT VekEViewUpgradeAdapter::UpgradeViewCommon(int level) {
    VekDraftingRecorder::Instance().Add("Upgrade", "ViewCommon", GetOwner(), nullptr, level);
    return CommonAnswers().Of(GetOwner());
}

void VekEViewUpgradeAdapter::SetCommonAnswer(VekBaseUnknown* view, HRESULT answer) {
    CommonAnswers().Set(view, answer);
}
