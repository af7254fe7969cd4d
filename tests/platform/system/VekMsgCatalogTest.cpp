/*
 * Checks the message catalogs: looking up a text by catalog and key, filling in its parameters,
 * and loading texts from strings and files. Catalogs are shared by the whole program and are not
 * reset between tests, so the cases that load or set texts use names of their own. The assertion
 * log is emptied before each test, and the failure cases compare what was logged with the code
 * returned.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "VekAssert.h"
#include "VekMsgCatalog.h"
#include "VekMsgCatalogTexts.h"

namespace {

// Registered when the program starts, before a test runs. Whether that worked is kept in the
// object and checked through Result() in a test below.
const VekMsgCatalogTexts moduleTexts("VekTestCatalog",
                                     {{"Greeting", "Hello /P1, you have /P2 views."}, {"Plain", "No parameter here."}});

class MsgCatalogTest : public ::testing::Test {
protected:
    void SetUp() override { VekAssertionLog::Instance().Clear(); }
};

// Without an explicit default a missing text gives an empty string, so a test that must tell a
// missing text from an empty one passes a default or asks HasText.
std::string Build(const char* catalog, const char* key, std::vector<VekUnicodeString> params = {},
                  const char* def = "") {
    return VekMsgCatalog::BuildMessage(catalog, key, params, VekUnicodeString(def)).str();
}

}  // namespace

TEST_F(MsgCatalogTest, HostTextsKnownAtLoad) {
    EXPECT_EQ(Build("VekViewMoxErrorUpdate", "LockedView"), "The view is locked and cannot be updated.");
    EXPECT_EQ(Build("DraftingFeatureErrorCatalog", "NothingPaste"), "Nothing to paste.");
}

TEST_F(MsgCatalogTest, ParametersAndDefaults) {
    struct Case {
        const char* name;
        const char* catalog;
        const char* key;
        std::vector<VekUnicodeString> params;
        const char* def;
        const char* expected;
    };
    // Digits are read as far as they go, so /P10 asks for parameter 10 and stays as it is when one
    // parameter is given; it is not /P1 followed by 0. An inserted text is not searched again: /P1
    // replaced by "/P2" remains "/P2" although a second parameter exists.
    const Case cases[] = {
        {"substituted",
         "VekTestCatalog",
         "Greeting",
         {VekUnicodeString("Ann"), VekUnicodeString("3")},
         "",
         "Hello Ann, you have 3 views."},
        {"missing parameter kept",
         "VekTestCatalog",
         "Greeting",
         {VekUnicodeString("Ann")},
         "",
         "Hello Ann, you have /P2 views."},
        {"no placeholder", "VekTestCatalog", "Plain", {VekUnicodeString("x")}, "", "No parameter here."},
        {"unknown key gives default", "VekTestCatalog", "Nope", {}, "fallback", "fallback"},
        {"unknown catalog gives default", "NoSuchCatalog", "Greeting", {}, "", ""},
        {"default is substituted too", "NoSuchCatalog", "K", {VekUnicodeString("7")}, "value /P1", "value 7"},
        {"placeholder number read greedily", "NoSuchCatalog", "K", {VekUnicodeString("a")}, "/P10 /P1/P", "/P10 a/P"},
        {"parameter text not rescanned",
         "NoSuchCatalog",
         "K",
         {VekUnicodeString("/P2"), VekUnicodeString("b")},
         "/P1",
         "/P2"},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        EXPECT_EQ(Build(k.catalog, k.key, k.params, k.def), k.expected);
    }
    EXPECT_EQ(moduleTexts.Result(), S_OK);
}

TEST_F(MsgCatalogTest, LoadsKeyEqualsTextLines) {
    // Covers a comment, a blank line, blanks around key and text, a Windows line end and a key
    // with nothing after the equals sign.
    const char* text =
        "# comment\n"
        "\n"
        "SectionView = Section view \n"
        "  Formula=a = b\r\n"
        "Empty =\n";
    ASSERT_EQ(VekMsgCatalog::LoadText("VekTestLoaded", text, "inline"), S_OK);
    EXPECT_EQ(Build("VekTestLoaded", "SectionView"), "Section view");
    // The line is split at its first equals sign; later ones belong to the text.
    EXPECT_EQ(Build("VekTestLoaded", "Formula"), "a = b");
    EXPECT_TRUE(VekMsgCatalog::HasText("VekTestLoaded", "Empty"));
    // An empty text is still a text, so the default is not used in its place.
    EXPECT_EQ(Build("VekTestLoaded", "Empty", {}, "default"), "");
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
}

TEST_F(MsgCatalogTest, MalformedLineRefusesTheWholeFileAndNamesIt) {
    // The process id keeps test programs that run at the same time from sharing a file.
    const std::string path = ::testing::TempDir() + "vek_catalog_" + std::to_string(::getpid()) + ".txt";
    {
        // The inner block closes the stream, so the content is written out before the file is
        // loaded.
        std::ofstream out(path);
        out << "Good = fine\n# note\nno equals sign here\n";
    }
    EXPECT_EQ(VekMsgCatalog::LoadFile("VekTestBadFile", path), E_INVALIDARG);
    // The first line is well formed, yet it is not kept: one bad line rejects the whole file.
    EXPECT_FALSE(VekMsgCatalog::HasText("VekTestBadFile", "Good"));
    const auto& records = VekAssertionLog::Instance().Records();
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].message, "malformed message catalog line");
    EXPECT_NE(records[0].line.find("[File: " + path + ":   3]"), std::string::npos) << records[0].line;
    std::remove(path.c_str());

    // A key must not be missing and must not contain a blank.
    for (const char* bad : {"= text without key\n", "two words = text\n"}) {
        SCOPED_TRACE(bad);
        EXPECT_EQ(VekMsgCatalog::LoadText("VekTestBadText", bad, "inline"), E_INVALIDARG);
    }
    // A refused load does not leave an empty catalog behind either.
    EXPECT_FALSE(VekMsgCatalog::IsCatalogKnown("VekTestBadText"));
}

TEST_F(MsgCatalogTest, MissingFileIsAFailure) {
    EXPECT_EQ(VekMsgCatalog::LoadFile("VekTestMissing", "/nonexistent/dir/catalog.txt"), E_FAIL);
    EXPECT_EQ(VekAssertionLog::Instance().Count("", "cannot read message catalog file"), 1);
}

TEST_F(MsgCatalogTest, AFileThatCannotBeReadWholeIsAFailureNotAnEmptyCatalog) {
    const std::string base = ::testing::TempDir() + "vek_msg_" + std::to_string(::getpid());
    struct Case {
        const char* name;
        std::string path;
        bool directory;
    };
    const Case cases[] = {
        {"a directory", base + "_dir", true},
        // Reading the start of the process's memory fails after a successful open.
        {"a read error", "/proc/self/mem", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VekAssertionLog::Instance().Clear();
        if (c.directory) {
            ASSERT_EQ(::mkdir(c.path.c_str(), 0700), 0);
        }
        // A separate catalog name for each case, so a catalog left by one could not be taken for
        // the other's.
        const std::string catalog = std::string("VekTestUnread ") + c.name;
        EXPECT_EQ(VekMsgCatalog::LoadFile(catalog, c.path), E_FAIL);
        // Treating the failed read as an end of file would have registered a catalog without
        // texts.
        EXPECT_FALSE(VekMsgCatalog::IsCatalogKnown(catalog));
        const auto& records = VekAssertionLog::Instance().Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].message, "cannot read message catalog file");
        if (c.directory) ::rmdir(c.path.c_str());
    }
}

TEST_F(MsgCatalogTest, LaterTextReplacesAndBadKeysAreRefused) {
    // A text set from code and one loaded later share the same store, so the later one wins.
    ASSERT_EQ(VekMsgCatalog::SetText("VekTestReplace", "K", "one"), S_OK);
    ASSERT_EQ(VekMsgCatalog::LoadText("VekTestReplace", "K = two\n", "inline"), S_OK);
    EXPECT_EQ(Build("VekTestReplace", "K"), "two");
    EXPECT_EQ(VekMsgCatalog::SetText("", "K", "x"), E_INVALIDARG);
    EXPECT_EQ(VekMsgCatalog::SetText("VekTestReplace", "", "x"), E_INVALIDARG);
    // SetText applies the same rule for keys as loading does: a blank inside is refused.
    EXPECT_EQ(VekMsgCatalog::SetText("VekTestReplace", "a b", "x"), E_INVALIDARG);
}
