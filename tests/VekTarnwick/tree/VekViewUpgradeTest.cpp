#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekDraftingRecorder.h"
#include "VekEViewUpgradeAdapter.h"
#include "VekFeature.h"
#include "VekI2DElementFactory.h"
#include "VekIDibUpgrade.h"
#include "VekIUpgrade.h"
#include "VekIUseEdgeOwner.h"
#include "VekIZandorObjectFactory.h"
#include "VekProfileOwnerStandIn.h"
#include "VekTestProfile.h"

namespace {

// A view of type 1 owning a profile on two lines, a plane on a line, an axis on a point (each on a subset of its
// own, listed by the view's subset manager) and a use-edge; everything it owns, and its subsets, up to date.
class ViewUpgradeTest : public ::testing::Test, public VekTestProfile {
protected:
    ViewUpgradeTest() { profile_owner_standin::Register(); }

    void SetUp() override {
        const VekISpecObject_var l = Line(View(), 0, 0, 10, 0);
        const VekISpecObject_var m = Line(View(), 10, 0, 10, 10);
        const VekISpecObject_var q = Point(View(), 5, 5);
        subsets_ = {MakeSubset(View(), {l, m}), MakeSubset(View(), {l}, 2), MakeSubset(View(), {q}, 0)};
        ASSERT_TRUE(MakeManager(View(), subsets_));
        VekIZandorObjectFactory_var factory(PartContainer());
        ASSERT_TRUE(factory);
        VekBaseUnknown_var plane;
        VekBaseUnknown_var axis;
        ASSERT_EQ(factory->CreatePlane(subsets_[1].get(), VekOut<VekBaseUnknown>(plane)), S_OK);
        ASSERT_EQ(factory->CreateAxis(subsets_[2].get(), VekOut<VekBaseUnknown>(axis)), S_OK);
        VekISpecObject_var useEdge;
        ASSERT_EQ(VekI2DElementFactory_var(View())->CreateImportSet(VekUseEdgeKind::Projected, Plane().get(),
                                                                    VekOut<VekISpecObject>(useEdge)),
                  S_OK);
        // Made in the view, it joined the view's use-edge owner.
        ASSERT_EQ(VekIUseEdgeOwner_var(View())->AppendAggregated(useEdge.get()), S_FALSE);
        owned_ = {MakeProfile(subsets_[0]), VekISpecObject_var(plane), useEdge, VekISpecObject_var(axis)};
        for (const auto& feature : owned_) ASSERT_TRUE(feature);
        for (const auto& feature : owned_) feature->SetUpToDate(true);
        for (const auto& subset : subsets_) subset->SetUpToDate(true);
        ClearRecords();
        ClearLog();
    }

    void TearDown() override {
        VekEViewUpgradeAdapter::SetCommonAnswer(View().get(), S_OK);
        profile_owner_standin::FailListing(false);
    }

    // The own up-to-date flags of the profile, plane, use-edge and axis, then of the three subsets.
    std::string Flags() const {
        std::string flags;
        for (const auto& feature : owned_)
            flags += VekFeature::FromUnknown(feature.get())->IsUpToDateFlag() ? '1' : '0';
        flags += ' ';
        for (const auto& subset : subsets_)
            flags += VekFeature::FromUnknown(subset.get())->IsUpToDateFlag() ? '1' : '0';
        return flags;
    }
    // The levels of the view's common upgrades, in order.
    std::string CommonUpgrades() const {
        std::string levels;
        for (const VekDraftingRecord& r : VekDraftingRecorder::Instance().Of("ViewCommon"))
            if (r.object.Peek() == View()->GetImpl()) levels += std::to_string(r.value) + " ";
        return levels;
    }

    std::vector<VekISpecObject_var> subsets_;
    std::vector<VekISpecObject_var> owned_;
};

// Every profile, plane, use-edge and axis of the view goes out of date, and comes back with an undo; the subsets
// are left alone.
TEST_F(ViewUpgradeTest, TheDataUpgradeMarksWhatTheViewOwns) {
    VekIDibUpgrade_var upgrade(View());
    ASSERT_TRUE(upgrade);
    ASSERT_EQ(Open("upgrade"), S_OK);
    EXPECT_EQ(upgrade->Upgrade(7), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(Flags(), "0000 111");
    EXPECT_EQ(CommonUpgrades(), "7 ");
    EXPECT_EQ(VekAssertionLog::Instance().TotalCount(), 0u);
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Flags(), "1111 111");
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(Flags(), "0000 111");
}

// Any answer of the common upgrade other than S_OK is the answer, and nothing is marked.
TEST_F(ViewUpgradeTest, ACommonUpgradeThatDoesNotAnswerOkStopsTheUpgrade) {
    for (HRESULT answer : {S_FALSE, E_FAIL}) {
        VekEViewUpgradeAdapter::SetCommonAnswer(View().get(), answer);
        EXPECT_EQ(VekIDibUpgrade_var(View())->Upgrade(7), answer);
        EXPECT_EQ(Flags(), "1111 111");
    }
    EXPECT_EQ(CommonUpgrades(), "7 7 ");
}

TEST_F(ViewUpgradeTest, ProfilesThatCannotBeListedAreAFailure) {
    profile_owner_standin::FailListing(true);
    EXPECT_EQ(VekIDibUpgrade_var(View())->Upgrade(7), E_UNEXPECTED);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    EXPECT_EQ(Flags(), "1111 111");
}

// The sketch upgrade runs the data upgrade at 1000 whatever the host's level; the host's configuration is kept.
TEST_F(ViewUpgradeTest, TheSketchUpgradeRunsTheDataUpgradeAtItsOwnLevel) {
    VekIUpgrade_var upgrade(View());
    ASSERT_TRUE(upgrade);
    VekUpgradeContext context(52);
    EXPECT_EQ(upgrade->UpgradeAlgorithmConfiguration(context), S_OK);
    EXPECT_EQ(context.Algorithm(), VekEViewUpgradeAdapter::ViewDataUpgrade);
    upgrade->Upgrade(context);
    EXPECT_EQ(CommonUpgrades(), "1000 ");
    EXPECT_EQ(Flags(), "0000 111");
    // A failing data upgrade is not reported.
    VekEViewUpgradeAdapter::SetCommonAnswer(View().get(), E_FAIL);
    upgrade->Upgrade(context);
    EXPECT_EQ(CommonUpgrades(), "1000 1000 ");
    EXPECT_EQ(VekAssertionLog::Instance().TotalCount(), 0u);
}

}  // namespace
