#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekDftVersionAdapter.h"
#include "VekDraftingRecorder.h"
#include "VekDraftingTestModel.h"
#include "VekEDrawingDibUpgradeAdapter.h"
#include "VekEViewUpgradeAdapter.h"
#include "VekIDbiSetVersion.h"
#include "VekIDftVersion.h"
#include "VekIDibUpgrade.h"
#include "VekIUpgrade.h"
#include "VekSpecAttrByName.h"

namespace {

class VersionUpgradeAdaptersTest : public ::testing::Test, public VekDraftingTestModel {
protected:
    void SetUp() override { VekDraftingRecorder::Instance().Clear(); }
    static std::string Recorded() { return VekDraftingRecorder::Instance().Text(); }
};

// A host view keeps its version in the default attribute: none until stamped, then the stamp, undone with its
// transaction like any write.
TEST_F(VersionUpgradeAdaptersTest, AViewsVersionLivesInTheDefaultAttribute) {
    VekISpecObject_var makeUp;
    VekISpecObject_var view = MakeView(1, makeUp);
    VekIDftVersion_var version(view);
    VekIDbiSetVersion_var stamp(view);
    ASSERT_TRUE(version && stamp);
    int value = -1;
    EXPECT_EQ(version->GetVersion(value), S_FALSE);
    EXPECT_EQ(value, 0);

    ASSERT_EQ(Open("stamp"), S_OK);
    EXPECT_EQ(stamp->SetVersion(621401), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(version->GetVersion(value), S_OK);
    EXPECT_EQ(value, 621401);
    int stored = 0;
    EXPECT_EQ(VekSpecAttrByName::GetInt(view.get(), "DrwDataVersion", stored), S_OK);
    EXPECT_EQ(stored, 621401);

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(version->GetVersion(value), S_FALSE);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(VekAssertionLog::Instance().TotalCount(), 0u);
}

// A drawing keeps no version of its own by default: it reads 0, and a stamp the type cannot hold is refused.
TEST_F(VersionUpgradeAdaptersTest, ADrawingWithoutVersionAttributeReadsZero) {
    VekIDrawing_var drawing = MakeDrawing();
    VekIDftVersion_var version(drawing);
    ASSERT_TRUE(version);
    int value = -1;
    EXPECT_EQ(version->GetVersion(value), S_FALSE);
    EXPECT_EQ(value, 0);
    EXPECT_EQ(VekDftVersionAdapter::WriteVersionAttr(drawing.get(), "DrwDataVersion", 3), E_FAIL);
    EXPECT_EQ(LogCount("", "The feature keeps no data version"), 1);
}

TEST_F(VersionUpgradeAdaptersTest, TheDrawingsUpgradeIsRecordedAndCanBeMadeToFail) {
    VekIDrawing_var drawing = MakeDrawing("Plan");
    VekIDibUpgrade_var upgrade(drawing);
    ASSERT_TRUE(upgrade);
    EXPECT_EQ(upgrade->Upgrade(7), S_OK);
    EXPECT_EQ(Recorded(), "Upgrade Drawing Plan 7\n");

    VekEDrawingDibUpgradeAdapter::SetAnswer(drawing.get(), E_ACCESSDENIED);
    EXPECT_EQ(upgrade->Upgrade(8), E_ACCESSDENIED);
    EXPECT_EQ(LogCount("", "The drawing cannot be upgraded"), 1);
    // Another drawing keeps the default.
    VekIDibUpgrade_var other(MakeDrawing("Other"));
    EXPECT_EQ(other->Upgrade(9), S_OK);
    VekEDrawingDibUpgradeAdapter::SetAnswer(drawing.get(), S_OK);
    EXPECT_EQ(upgrade->Upgrade(10), S_OK);
    EXPECT_EQ(Recorded(),
              "Upgrade Drawing Plan 7\nUpgrade Drawing Plan 8\nUpgrade Drawing Other 9\n"
              "Upgrade Drawing Plan 10\n");
}

// The host's sketch upgrade of a view without a data upgrade of its own runs the common view upgrade at the
// context's level; the configuration names the algorithm.
TEST_F(VersionUpgradeAdaptersTest, TheSketchUpgradeRunsTheCommonUpgradeAtTheContextsLevel) {
    VekISpecObject_var makeUp;
    VekISpecObject_var view = MakeView(1, makeUp, "V");
    VekIUpgrade_var upgrade(view);
    ASSERT_TRUE(upgrade);
    VekUpgradeContext context(52);
    EXPECT_EQ(context.Algorithm(), "");
    EXPECT_EQ(upgrade->UpgradeAlgorithmConfiguration(context), S_OK);
    EXPECT_EQ(context.Algorithm(), VekEViewUpgradeAdapter::ViewDataUpgrade);
    upgrade->Upgrade(context);
    EXPECT_EQ(Recorded(), "Upgrade ViewCommon V 52\n");
}

}  // namespace
