// A subset's update with "VEK_UPCY_SUT" set: the view's sketch solve manager is told instead of its output manager.
// Its own program, since the switch is read once per process.
#include <gtest/gtest.h>

#include "VekEnvironment.h"
#include "VekSolveManagerExt.h"
#include "VekSpecAttrByName.h"
#include "VekTestProfile.h"

namespace {

// Chosen before anything reads it: present, as an empty variable would be.
const HRESULT switchChosen = VekEnvironment::Override("VEK_UPCY_SUT", true);

class SubsetSolveManager : public ::testing::Test, public VekTestProfile {};

TEST_F(SubsetSolveManager, AnUpdateGivesTheSolveManagerTheSubsetAloneAndLeavesTheOutputManager) {
    ASSERT_EQ(switchChosen, S_OK);
    VekISpecObject_var line = Line(View(), 0.0, 0.0, 40.0, 0.0);
    VekISpecObject_var subset = MakeSubset(View(), {line});
    VekISpecObject_var other = MakeSubset(View(), {line});
    VekISpecObject_var manager = MakeManager(View(), {subset, other});
    VekBaseUnknown_var solver = VekSpecAttrByName::GetLink(View().get(), "SketchSolveManager");
    ASSERT_TRUE(solver);

    EXPECT_EQ(subset->Update(), S_OK);
    const auto received = VekSolveManagerExt::Received(solver.get());
    ASSERT_EQ(received.size(), 1u);
    ASSERT_EQ(received[0].Size(), 1);
    EXPECT_TRUE(VekIsEqual(received[0][1].get(), subset.get()));
    // The output manager was not updated: it is still out of date and evaluated nothing.
    EXPECT_FALSE(manager->IsUpToDate());
    EXPECT_TRUE(Outputs(other).empty());
    EXPECT_TRUE(subset->IsUpToDate());
    EXPECT_EQ(LogSize(), 0u);

    // The switch was read once; it cannot be changed now.
    EXPECT_EQ(VekEnvironment::Override("VEK_UPCY_SUT", false), E_ACCESSDENIED);
    EXPECT_EQ(other->Update(), S_OK);
    EXPECT_EQ(VekSolveManagerExt::Received(solver.get()).size(), 2u);
}

}  // namespace
