// With "OLD_VIEWMOX_CREATION" set when the library loads, views keep no view-set upkeep in the clipboard: an
// extracted view does not bring its set, and a removal of every view of a set does not take the set along.
#include <gtest/gtest.h>

#include <algorithm>

#include "VekLayoutCCPFixture.h"
#include "VekLayoutLoad.h"

namespace {

class OldViewMoxCreationTest : public ::testing::Test, public VekLayoutCCPFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(VekLayoutLoad::OldViewMoxCreation()) << "run with OLD_VIEWMOX_CREATION in the environment";
    }
};

TEST_F(OldViewMoxCreationTest, AnExtractedViewLeavesItsSet) {
    ASSERT_EQ(Copy({P().get()}), S_OK);
    const auto types = ClipboardTypes();
    EXPECT_EQ(std::count(types.begin(), types.end(), "ViewMox"), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), "ViewMakeUpMox"), 1);
    EXPECT_EQ(std::count(types.begin(), types.end(), "ViewSetMox"), 0);
    ASSERT_EQ(PasteOn({SecondSheet().get()}), S_OK);
    EXPECT_EQ(SetsOf(SecondSheet().get()).Size(), 0);
    EXPECT_EQ(SecondSheet()->GetViewList().Size(), 3);
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(OldViewMoxCreationTest, ARemovalOfEveryViewOfASetDoesNotTakeTheSet) {
    VekListValVekBaseUnknown_var removal = List({P().get(), R().get()});
    EXPECT_EQ(Container()->BoundaryRemove(removal, nullptr, Mox()), 1);
    EXPECT_EQ(removal.Size(), 4);  // the two views and their make-ups
    for (const VekBaseUnknown_var& o : removal) EXPECT_FALSE(VekIsEqual(o.get(), SetA().get()));
    // The fixed views stay protected all the same.
    VekListValVekBaseUnknown_var fixed = List({FirstSheet()->GetViewList()[1].get()});
    EXPECT_EQ(Container()->BoundaryRemove(fixed, nullptr, Mox()), 0);
    EXPECT_EQ(LogCount("", "Cutting/delete such a view (main/back) is forbiden."), 1);
}

}  // namespace
