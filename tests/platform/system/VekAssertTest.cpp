/*
 * Checks what a failed assertion leaves behind: the exact text of the host line, the cut-off of
 * long fields, and the record kept in a bounded log. The tests raise failures through
 * VekAssertFailed, VekAssertFailedInt or the macros and then read the records back from
 * VekAssertionLog::Instance(). That log is shared by the whole process, so the fixture empties it
 * and turns the development stage off before each test. The stage decides whether a line is also
 * printed and whether its record is an Error or an Abend.
 */
#include <gtest/gtest.h>

#include <string>

#include "VekAssert.h"

namespace {

class AssertTest : public ::testing::Test {
protected:
    void SetUp() override {
        VekAssertionLog::Instance().Clear();
        VekAssertionLog::Instance().SetDevelopmentStage(false);
    }
    // The stage is put back here as well, so a test that stops early while it is on does not pass
    // it to the next suite.
    void TearDown() override { VekAssertionLog::Instance().SetDevelopmentStage(false); }
};

}  // namespace

TEST_F(AssertTest, EachKindFormatsTheHostLineByteForByte) {
    struct Case {
        const char* name;
        // The lambdas capture nothing, which is what lets them convert to a plain function
        // pointer.
        void (*fail)();
        const char* check;
        const char* message;
        const char* lineText;
    };
    // The line number is padded to four places and grows when it needs more: 7 prints as three
    // spaces and 7, 1234 fits exactly, 12345 takes five. The pointer kind ends in a space of its
    // own, hence the gap before its colon, which the bool kind lacks.
    const Case cases[] = {
        {"pointer", [] { VekAssertFailed(VekCheckPointer, "", "a/b.cpp", 7); }, "ON POINTER ", "",
         ">> ASSERTION FAILED ON POINTER :  [File: a/b.cpp:   7].<<\n"},
        {"null handler", [] { VekAssertFailed(VekCheckPointer, VekNullHandler, "x.cpp", 1234); }, "ON POINTER ",
         "NULL handler", ">> ASSERTION FAILED ON POINTER : NULL handler [File: x.cpp:1234].<<\n"},
        {"bool", [] { VekAssertFailed(VekCheckBool, "could not send update event", "y.cpp", 12345); }, "BOOL IS FALSE",
         "could not send update event",
         ">> ASSERTION FAILED BOOL IS FALSE: could not send update event [File: y.cpp:12345].<<\n"},
        {"int", [] { VekAssertFailedInt(-3, "bad", "z.cpp", 5); }, "ON INT VALUE (VAL=-3)", "bad",
         ">> ASSERTION FAILED ON INT VALUE (VAL=-3): bad [File: z.cpp:   5].<<\n"},
        {"empty kind", [] { VekAssertFailed("", "Cycle in dispatching drw update status", "c.cpp", 99); }, "",
         "Cycle in dispatching drw update status",
         ">> ASSERTION FAILED : Cycle in dispatching drw update status [File: c.cpp:  99].<<\n"},
        {"percent is literal", [] { VekAssertFailed("", "100% %s %d done", "p.cpp", 3); }, "", "100% %s %d done",
         ">> ASSERTION FAILED : 100% %s %d done [File: p.cpp:   3].<<\n"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        VekAssertionLog::Instance().Clear();
        k.fail();
        const auto& records = VekAssertionLog::Instance().Records();
        // This has to stop the test, since the checks below index the first record.
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].line, k.lineText);
        EXPECT_EQ(records[0].check, k.check);
        EXPECT_EQ(records[0].message, k.message);
        EXPECT_EQ(records[0].kind, VekLogRecord::Kind::Error);
        // Count matches on check and message together, using the same texts the record stores.
        EXPECT_EQ(VekAssertionLog::Instance().Count(k.check, k.message), 1);
    }
}

// Check, message and file are cut to 32, 40 and 128 characters. With the 11 characters of the
// smallest int and the fixed text the line comes to 247, the longest these limits allow.
TEST_F(AssertTest, FieldsAreTruncatedAndTheLineFitsTheBuffer) {
    const std::string check(50, 'K');
    const std::string message(60, 'M');
    const std::string file(200, 'F');
    // The smallest int is written as a subtraction because 2147483648 does not fit an int literal.
    VekAssertFailed(check.c_str(), message.c_str(), file.c_str(), -2147483647 - 1);
    const VekLogRecord& r = VekAssertionLog::Instance().Records().at(0);
    EXPECT_EQ(r.check, std::string(32, 'K'));
    EXPECT_EQ(r.message, std::string(40, 'M'));
    const std::string expected = ">> ASSERTION FAILED " + std::string(32, 'K') + ": " + std::string(40, 'M') +
                                 " [File: " + std::string(128, 'F') + ":-2147483648].<<\n";
    EXPECT_EQ(r.line, expected);
    // Strictly less, so a terminating null still fits in the buffer.
    EXPECT_LT(r.line.size(), VekAssertionLog::BufferSize);
}

TEST_F(AssertTest, NullTextsPrintAsEmpty) {
    VekAssertFailed(nullptr, nullptr, nullptr, 0);
    EXPECT_EQ(VekAssertionLog::Instance().Records().at(0).line, ">> ASSERTION FAILED :  [File: :   0].<<\n");
}

TEST_F(AssertTest, MacrosUseTheirKinds) {
    VEK_ASSERT_POINTER("");
    VEK_ASSERT_NULL_HANDLER();
    VEK_ASSERT_BOOL("Internal error");
    VEK_ASSERT_INT(42, "Illegal call");
    VEK_ASSERT_MSG("Illegal call");
    const auto& log = VekAssertionLog::Instance();
    EXPECT_EQ(log.Count("ON POINTER ", ""), 1);
    EXPECT_EQ(log.Count("ON POINTER ", "NULL handler"), 1);
    EXPECT_EQ(log.Count("BOOL IS FALSE", "Internal error"), 1);
    // The value is part of the check text, so failures with different values are counted apart.
    // "Illegal call" is logged twice here, yet each count is 1 because the checks differ.
    EXPECT_EQ(log.Count("ON INT VALUE (VAL=42)", "Illegal call"), 1);
    EXPECT_EQ(log.Count("", "Illegal call"), 1);
}

TEST_F(AssertTest, DevelopmentStagePrintsAndRecordsAnAbend) {
    VekAssertionLog::Instance().SetDevelopmentStage(true);
    // Standard output is captured around a single call, so the comparison covers the whole of what
    // that call printed.
    testing::internal::CaptureStdout();
    VekAssertFailed(VekCheckBool, "seen", "d.cpp", 8);
    const std::string printed = testing::internal::GetCapturedStdout();
    EXPECT_EQ(printed, ">> ASSERTION FAILED BOOL IS FALSE: seen [File: d.cpp:   8].<<\n");
    EXPECT_EQ(VekAssertionLog::Instance().Records().at(0).kind, VekLogRecord::Kind::Abend);

    VekAssertionLog::Instance().SetDevelopmentStage(false);
    testing::internal::CaptureStdout();
    VekAssertFailed(VekCheckBool, "quiet", "d.cpp", 9);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), "");
    // Outside the development stage the failure is silent but still recorded, as the second entry.
    EXPECT_EQ(VekAssertionLog::Instance().Records().at(1).kind, VekLogRecord::Kind::Error);
}

TEST_F(AssertTest, ALongSessionKeepsTheNewestRecordsUpToTheBoundAndCountsThemAll) {
    auto& log = VekAssertionLog::Instance();
    ASSERT_EQ(log.Capacity(), VekAssertionLog::DefaultCapacity);
    // As many failed checks as 10,000 views leave behind.
    const std::size_t logged = 30000;
    // Counting from 1 makes each message its own ordinal, so the texts at both ends tell which
    // records survived.
    for (std::size_t i = 1; i <= logged; ++i) VekAssertFailed("", std::to_string(i).c_str(), "f.cpp", 1);
    EXPECT_EQ(log.TotalCount(), logged);
    ASSERT_EQ(log.Records().size(), VekAssertionLog::DefaultCapacity);
    // The oldest survivor is total minus capacity plus one: with 30000 logged and room for 3 it
    // would be 29998, as the smaller bound below shows.
    EXPECT_EQ(log.Records().front().message, std::to_string(logged - VekAssertionLog::DefaultCapacity + 1));
    EXPECT_EQ(log.Records().back().message, std::to_string(logged));
    EXPECT_EQ(log.Count("", std::to_string(logged)), 1);
    EXPECT_EQ(log.Count("", "1"), 0);  // gone with the oldest

    // A smaller bound drops the oldest at once; Clear forgets records and count.
    log.SetCapacity(3);
    ASSERT_EQ(log.Records().size(), 3u);
    EXPECT_EQ(log.Records().front().message, std::to_string(logged - 2));
    VEK_ASSERT_MSG("newest");
    EXPECT_EQ(log.Records().size(), 3u);
    EXPECT_EQ(log.Records().back().message, "newest");
    // The total keeps growing past the bound: 30001 failures were logged while three records are
    // held.
    EXPECT_EQ(log.TotalCount(), logged + 1);
    log.Clear();
    EXPECT_TRUE(log.Records().empty());
    EXPECT_EQ(log.TotalCount(), 0u);
    // The fixture does not reset the capacity, and Clear() does not stand in for that, so the
    // shared log gets its default bound back here.
    log.SetCapacity(VekAssertionLog::DefaultCapacity);
}
