// Section sub-views refuse to be reordered or checked: every method reports its missing precondition, and the
// checkable object reports once more when made and when released.
#include <gtest/gtest.h>

#include "VekIDftCheckableObject.h"
#include "VekIDftReorderableObject.h"
#include "VekSectionDouble.h"
#include "VekTestLayout.h"

namespace {

class SubViewRefusalsTest : public ::testing::Test, public VekTestLayout {
protected:
    void SetUp() override {
        // at(0) throws when the double gives no sub-view, so a test never starts with a missing
        // one.
        subView_ = section_double::MakeSectionWithSubViews(FirstSheet().get(), "S", 1).subViews.at(0);
        ClearLog();
    }
    VekISpecObject_var subView_;
};

TEST_F(SubViewRefusalsTest, ReorderingIsRefusedWhateverTheArguments) {
    VekIDftReorderableObject_var reorder(subView_);
    ASSERT_TRUE(reorder);
    for (VekBaseUnknown* target : {static_cast<VekBaseUnknown*>(nullptr), static_cast<VekBaseUnknown*>(subView_.get())})
        for (int position : {-1, 0, 3}) EXPECT_EQ(reorder->CanReorder(target, position), E_FAIL);
    VekListValVekBaseUnknown_var targets;
    // The list starts with one entry, since an empty one could not show whether the refused call
    // had cleared it.
    targets.Append(VekBaseUnknown_var(subView_.get()));
    EXPECT_EQ(reorder->ListReorderTargets(targets), E_FAIL);
    EXPECT_EQ(targets.Size(), 1) << "the output is left as it was";
    // Two targets times three positions make 6 refusals, and the listing of targets adds the
    // seventh.
    EXPECT_EQ(LogCount("", "Pre-cond not in dictionary!?"), 7);
    EXPECT_EQ(LogSize(), 7u);
}

TEST_F(SubViewRefusalsTest, CheckingReportsAtEachCallAndOnceWhenMadeAndOnceWhenReleased) {
    {
        // The block ends the life of this handler, so the second report can be counted right after
        // it.
        VekIDftCheckableObject_var check(subView_);
        ASSERT_TRUE(check);
        EXPECT_EQ(LogCount("", "The precondition is missing?!"), 1);
    }
    EXPECT_EQ(LogCount("", "The precondition is missing?!"), 2);
    ClearLog();
    VekIDftCheckableObject_var check(subView_);
    check->Check();
    check->Uncheck();
    EXPECT_FALSE(check->IsChecked());
    // One report for making the object plus one for each of the three calls. Its release is not in
    // the count, as the handler is still held here.
    EXPECT_EQ(LogCount("", "The precondition is missing?!"), 4);
    EXPECT_EQ(LogSize(), 4u);
    // It answers for its sub-view.
    EXPECT_EQ(static_cast<VekBaseUnknown*>(check.get())->GetImpl(), subView_->GetImpl());
    // Views of the layout answer neither.
    EXPECT_FALSE(VekIDftCheckableObject_var(PlaceView(2)));
    // Shows that both refusing interfaces belong to section sub-views and are not given to views
    // in general.
    EXPECT_FALSE(VekIDftReorderableObject_var(PlaceView(2)));
}

}  // namespace
