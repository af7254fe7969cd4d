/*
 * Exercises the settings repository through its own calls: a registry of named repositories, each
 * holding typed values under string keys. The registry is shared by the whole process, so the
 * fixture empties it before and after each test and every test creates the repository it needs. A
 * test writes through the typed setters, reads back into local variables and checks both the
 * HRESULT and the variable. The failure tests load those variables with marker values first, so a
 * refused read that still wrote something would show.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "VekAssert.h"
#include "VekSettingsRepository.h"

namespace {

class SettingsTest : public ::testing::Test {
protected:
    // Cleared on both sides of a test: names left by earlier code cannot make Find succeed here,
    // and names created here do not reach later tests.
    void SetUp() override { VekSettingsRepository::ResetAll(); }
    void TearDown() override { VekSettingsRepository::ResetAll(); }
};

}  // namespace

TEST_F(SettingsTest, RepositoryExistsOnlyOnceCreated) {
    EXPECT_EQ(VekSettingsRepository::Find("DraftingOptions"), nullptr);
    auto created = VekSettingsRepository::Create("DraftingOptions");
    ASSERT_NE(created, nullptr);
    EXPECT_EQ(created->GetName(), "DraftingOptions");
    // Pointer equality, so Find and a second Create must hand back the existing repository, not an
    // equal copy.
    EXPECT_EQ(VekSettingsRepository::Find("DraftingOptions"), created);
    EXPECT_EQ(VekSettingsRepository::Create("DraftingOptions"), created);
    EXPECT_EQ(VekSettingsRepository::Create(""), nullptr);
    VekSettingsRepository::ResetAll();
    EXPECT_EQ(VekSettingsRepository::Find("DraftingOptions"), nullptr);
}

TEST_F(SettingsTest, TypedEntriesRoundTrip) {
    auto repo = VekSettingsRepository::Create("Typed");
    ASSERT_EQ(repo->SetInt("ViewFrame", 0x1FF), S_OK);
    ASSERT_EQ(repo->SetDouble("Scale", 0.25), S_OK);
    ASSERT_EQ(repo->SetString("Name", "frame"), S_OK);
    ASSERT_EQ(repo->SetBool("Show", true), S_OK);
    int i = 0;
    double d = 0;
    std::string s;
    bool b = false;
    EXPECT_EQ(repo->GetInt("ViewFrame", i), S_OK);
    EXPECT_EQ(i, 0x1FF);
    EXPECT_EQ(repo->GetDouble("Scale", d), S_OK);
    EXPECT_EQ(d, 0.25);
    EXPECT_EQ(repo->GetString("Name", s), S_OK);
    EXPECT_EQ(s, "frame");
    EXPECT_EQ(repo->GetBool("Show", b), S_OK);
    EXPECT_TRUE(b);
    // Overwrites a stored 511 (0x1FF) with zero. As i still holds 511 from the read above, reading
    // 0 with S_OK shows that zero is a real value and not taken for a missing entry.
    ASSERT_EQ(repo->SetInt("ViewFrame", 0), S_OK);
    EXPECT_EQ(repo->GetInt("ViewFrame", i), S_OK);
    EXPECT_EQ(i, 0);
}

TEST_F(SettingsTest, MissingEntryAndTypeMismatchLeaveTheOutputAlone) {
    auto repo = VekSettingsRepository::Create("Typed");
    repo->SetInt("Count", 3);
    // Marker values that differ from the stored 3 and from zero or empty, so any write by a failed
    // getter is visible below.
    int i = 11;
    double d = 1.5;
    std::string s = "keep";
    bool b = true;
    EXPECT_EQ(repo->GetInt("Missing", i), E_FAIL);
    // The entry exists but holds an int. The getters do not convert, not even int to double, and
    // this code is distinct from the E_FAIL of an absent key.
    EXPECT_EQ(repo->GetDouble("Count", d), E_INVALIDARG);
    EXPECT_EQ(repo->GetString("Count", s), E_INVALIDARG);
    EXPECT_EQ(repo->GetBool("Count", b), E_INVALIDARG);
    EXPECT_EQ(i, 11);
    EXPECT_EQ(d, 1.5);
    EXPECT_EQ(s, "keep");
    EXPECT_TRUE(b);
    // The first write fixes the type of a key. A setter of another type is refused and the old 3
    // stays.
    EXPECT_EQ(repo->SetBool("Count", false), E_INVALIDARG);
    EXPECT_EQ(repo->GetInt("Count", i), S_OK);
    EXPECT_EQ(i, 3);
    EXPECT_EQ(repo->Remove("Count"), S_OK);
    EXPECT_EQ(repo->Remove("Count"), E_FAIL);
    // Removal also forgets the type, so the same key can now start again as a bool.
    EXPECT_EQ(repo->SetBool("Count", false), S_OK);
}

TEST_F(SettingsTest, AnEmptyKeyIsRefusedByEveryCall) {
    auto repo = VekSettingsRepository::Create("EmptyKey");
    ASSERT_NE(repo, nullptr);
    int i = 7;
    double d = 7.5;
    std::string s = "kept";
    bool b = true;
    struct Case {
        const char* name;
        std::function<HRESULT()> call;
    };
    const Case cases[] = {
        {"SetInt", [&] { return repo->SetInt("", 1); }},
        {"SetDouble", [&] { return repo->SetDouble("", 1.0); }},
        {"SetString", [&] { return repo->SetString("", "x"); }},
        {"SetBool", [&] { return repo->SetBool("", false); }},
        {"GetInt", [&] { return repo->GetInt("", i); }},
        {"GetDouble", [&] { return repo->GetDouble("", d); }},
        {"GetString", [&] { return repo->GetString("", s); }},
        {"GetBool", [&] { return repo->GetBool("", b); }},
        {"Remove", [&] { return repo->Remove(""); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without this the log would add up over the loop, and the second case would count 2
        // messages instead of 1.
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(c.call(), E_INVALIDARG);
        EXPECT_EQ(VekAssertionLog::Instance().Count("", "empty settings key"), 1);
    }
    EXPECT_EQ(i, 7);
    EXPECT_EQ(d, 7.5);
    EXPECT_EQ(s, "kept");
    EXPECT_TRUE(b);
    // Nothing was entered under the empty key: a real key still starts empty.
    EXPECT_EQ(repo->GetInt("Real", i), E_FAIL);
}
