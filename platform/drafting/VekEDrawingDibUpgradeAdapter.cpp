/*
 * Records each upgrade of a drawing and answers from one table shared by all instances, since the
 * extension itself keeps no state.
 */
#include "VekEDrawingDibUpgradeAdapter.h"

#include "VekAssert.h"
#include "VekDraftingRecorder.h"
#include "VekUpgradeAnswers.h"

VEK_DEFINE_CLASS(VekEDrawingDibUpgradeAdapter, VekMetaClass::KindStatelessExtension, VekIDibUpgrade::MetaObject(),
                 "DrwDrawing", "VekDrafting")

namespace {

VekUpgradeAnswers& Answers() {
    static VekUpgradeAnswers answers;
    return answers;
}

}  // namespace

HRESULT VekEDrawingDibUpgradeAdapter::Upgrade(int level) {
    // Recorded before the answer is looked up, so a refused upgrade leaves its record too.
    VekDraftingRecorder::Instance().Add("Upgrade", "Drawing", GetOwner(), nullptr, level);
    const HRESULT answer = Answers().Of(GetOwner());
    VEK_ENSURE(SUCCEEDED(answer), "The drawing cannot be upgraded", answer);
    return answer;
}

void VekEDrawingDibUpgradeAdapter::SetAnswer(VekBaseUnknown* drawing, HRESULT answer) {
    Answers().Set(drawing, answer);
}
