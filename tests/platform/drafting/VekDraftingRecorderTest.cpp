/*
 * Checks that the process-wide drafting recorder keeps a bounded window of the newest records
 * while its total goes on counting every record added.
 */
#include <gtest/gtest.h>

#include <string>

#include "VekDraftingRecorder.h"

namespace {

TEST(DraftingRecorder, ALongSessionKeepsTheNewestRecordsUpToTheBoundAndCountsThemAll) {
    auto& recorder = VekDraftingRecorder::Instance();
    // The recorder is a singleton, so records left by earlier tests have to go before counting
    // starts.
    recorder.Clear();
    ASSERT_EQ(recorder.Capacity(), VekDraftingRecorder::DefaultCapacity);
    const int recorded = 30000;
    for (int i = 1; i <= recorded; ++i) recorder.Add("ModelEvents", "Dispatch", nullptr, nullptr, i);
    recorder.Add("PageManager", "SheetAdded", nullptr);
    EXPECT_EQ(recorder.TotalCount(), static_cast<std::size_t>(recorded) + 1);
    ASSERT_EQ(recorder.Records().size(), VekDraftingRecorder::DefaultCapacity);
    // Of 30001 records the last is SheetAdded, so the window starts at Dispatch number 30000 -
    // capacity + 2.
    EXPECT_EQ(recorder.Records().front().value, recorded - static_cast<int>(VekDraftingRecorder::DefaultCapacity) + 2);
    EXPECT_TRUE(recorder.Records().front().hasValue);
    EXPECT_EQ(recorder.Records().back().event, "SheetAdded");
    EXPECT_FALSE(recorder.Records().back().hasValue);
    EXPECT_EQ(recorder.Of("SheetAdded").size(), 1u);
    EXPECT_EQ(recorder.Of("Dispatch").size(), VekDraftingRecorder::DefaultCapacity - 1);
    // Searching backwards from position 0 makes rfind a prefix test. The first line carries 30000
    // - 998 = 29002, which fits a capacity of 1000.
    EXPECT_EQ(recorder.Text().rfind("ModelEvents Dispatch <null> " + std::to_string(recorded - 998) + "\n", 0), 0u);

    recorder.Clear();
    EXPECT_TRUE(recorder.Records().empty());
    EXPECT_EQ(recorder.TotalCount(), 0u);
    EXPECT_EQ(recorder.Text(), "");
}

}  // namespace
