// Catalogs load whole or not at all: a refused catalog declares nothing, answers with a failed check naming its
// file and line, and its corrected text loads afterwards in the same process. Values are range-checked, names
// must not be empty, and a file that cannot be read whole is an error, never an empty catalog.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDocument.h"
#include "VekISpecAttrAccess.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrKey.h"
#include "VekSpecCatalog.h"
#include "VekSpecTypeSchema.h"

namespace {

// Feeds refused and corrected catalogs to VekSpecCatalog, as text or through files in a temporary
// folder, and checks three places after each refusal: the returned pointer, the assertion log with
// LastError, and the late types the process knows. The log, the catalog folder and the late types
// are shared by the process, so the fixtures clear the log and restore the folder, and the table
// cases name types of their own. A Case holds both texts, and the correction is loaded under the
// same catalog name as the refusal.
struct Case {
    const char* name;       // the catalog's name, also its file name
    const char* text;       // refused
    int line;               // where the refusal points
    const char* why;        // the failed check's message
    const char* corrected;  // loads afterwards
    const char* type;       // a type of the catalog: undeclared after the refusal, declared after the correction
};

// The one failed check a refusal logs: kind, message, and the catalog's file and line in its place.
void ExpectRefusalCheck(const Case& c) {
    const auto& records = VekAssertionLog::Instance().Records();
    // A fatal assertion leaves only this helper, not the test that called it. It guards the
    // records[0] reads below against an empty log.
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].check, "");
    // The logged message is compared with the first 40 characters of the reason: "late type
    // 'TstKnownA' already has another super type" is expected as "late type 'TstKnownA' already
    // has anothe". LastError is compared with the whole reason further down.
    EXPECT_EQ(records[0].message, std::string(c.why).substr(0, 40));
    char where[160];
    std::snprintf(where, sizeof where, "[File: %s:%4d]", c.name, c.line);
    EXPECT_NE(records[0].line.find(where), std::string::npos) << records[0].line;
    EXPECT_EQ(VekSpecCatalog::LastError(), std::string(c.name) + ":" + std::to_string(c.line) + ": " + c.why);
}

class CatalogLoadTest : public ::testing::Test {
protected:
    // The log is one instance for the process, so records left by an earlier test would upset the
    // exact counts.
    void SetUp() override { VekAssertionLog::Instance().Clear(); }
};

TEST_F(CatalogLoadTest, ARefusedTextDeclaresNothingAndItsCorrectionLoads) {
    const Case cases[] = {
        {"TstDupStart.feat", "type TstDupStartA\n  attr N integer\nstartup S TstDupStartA\nstartup S TstDupStartA\n", 4,
         "start-up 'S' declared twice", "type TstDupStartA\n  attr N integer\nstartup S TstDupStartA\n",
         "TstDupStartA"},
        {"TstIntWrap.feat", "type TstIntWrapA\n  attr N integer = 4294967297\n", 2, "bad integer '4294967297'",
         "type TstIntWrapA\n  attr N integer = 1\n", "TstIntWrapA"},
        {"TstIntBig.feat", "type TstIntBigA\n  attr N integer = 99999999999\n", 2, "bad integer '99999999999'",
         "type TstIntBigA\n  attr N integer = 2147483647\n", "TstIntBigA"},
        {"TstIntLow.feat", "type TstIntLowA\n  attr L list integer = 1 -2147483649\n", 2, "bad integer '-2147483649'",
         "type TstIntLowA\n  attr L list integer = 1 -2147483648\n", "TstIntLowA"},
        {"TstNan.feat", "type TstNanA\n  attr D double = nan\n", 2, "bad double 'nan'",
         "type TstNanA\n  attr D double = 0.5\n", "TstNanA"},
        {"TstInf.feat", "type TstInfA\n  attr D list double = 1 -inf\n", 2, "bad double '-inf'",
         "type TstInfA\n  attr D list double = 1 -2\n", "TstInfA"},
        {"TstHuge.feat", "type TstHugeA\n  attr D double = 1e999\n", 2, "bad double '1e999'",
         "type TstHugeA\n  attr D double = 1e300\n", "TstHugeA"},
        {"TstEmptyAttr.feat", "type TstEmptyAttrA\n  attr \"\" integer\n", 2, "empty attribute name",
         "type TstEmptyAttrA\n  attr N integer\n", "TstEmptyAttrA"},
        {"TstEmptySuper.feat", "type TstEmptySuperA : \"\"\n", 1, "empty super type name",
         "type TstEmptySuperA : VekSpecFeature\n", "TstEmptySuperA"},
        {"TstEmptyType.feat", "type TstEmptyTypeA\ntype \"\"\n", 2, "empty type name", "type TstEmptyTypeA\n",
         "TstEmptyTypeA"},
        {"TstEmptyStart.feat", "type TstEmptyStartA\nstartup \"\" TstEmptyStartA\n", 2, "empty start-up or type name",
         "type TstEmptyStartA\nstartup S TstEmptyStartA\n", "TstEmptyStartA"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        VekAssertionLog::Instance().Clear();
        EXPECT_EQ(VekSpecCatalog::LoadText(c.name, c.text), nullptr);
        ExpectRefusalCheck(c);
        EXPECT_EQ(VekFindLateType(c.type), nullptr);

        // The record of the refusal has to go first, as the corrected load is expected to log
        // nothing at all.
        VekAssertionLog::Instance().Clear();
        const VekSpecCatalog* loaded = VekSpecCatalog::LoadText(c.name, c.corrected);
        EXPECT_NE(loaded, nullptr) << VekSpecCatalog::LastError();
        EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
        const VekSpecTypeSchema* schema = VekSpecTypeSchema::Find(VekFindLateType(c.type));
        // The null test comes first in the condition, so a missing schema fails the expectation
        // instead of being dereferenced. The catalog name shows that the schema came from this
        // load.
        EXPECT_TRUE(schema != nullptr && schema->GetCatalogName() == c.name);
    }
}

TEST_F(CatalogLoadTest, ALateTypeKeepsTheSuperTypeTheProcessGaveItAndTheCatalogBeforeItStaysUndeclared) {
    // A late type the process declared with a super type (as a class registration does), without a schema.
    const VekMetaClass* known = VekDeclareLateType("TstKnownA", VekDeclareLateType("TstKnownBase"));
    ASSERT_NE(known, nullptr);
    const Case c{"TstKnown.feat",
                 "type TstKnownFirst\ntype TstKnownA : TstKnownFirst\n",
                 2,
                 "late type 'TstKnownA' already has another super type",
                 "type TstKnownFirst\n",
                 "TstKnownFirst"};
    EXPECT_EQ(VekSpecCatalog::LoadText(c.name, c.text), nullptr);
    ExpectRefusalCheck(c);
    EXPECT_EQ(VekFindLateType("TstKnownFirst"), nullptr);
    // TstKnownA existed before the load, so it cannot be tested for being undeclared; what must
    // hold is that its super type is still TstKnownBase and not TstKnownFirst.
    EXPECT_EQ(known->SuperType(), VekFindLateType("TstKnownBase"));
    // The correction leaves out the TstKnownA line and declares just the type that the refusal
    // held back.
    EXPECT_NE(VekSpecCatalog::LoadText(c.name, c.corrected), nullptr) << VekSpecCatalog::LastError();
}

TEST_F(CatalogLoadTest, ValuesAtTheEdgesOfTheirRangesReadBackExactly) {
    ASSERT_NE(VekSpecCatalog::LoadText("TstEdges.feat",
                                       "type TstEdgesA\n"
                                       "  attr Max integer = 2147483647\n"
                                       "  attr Min integer = -2147483648\n"
                                       "  attr Plus integer = +5\n"
                                       "  attr Big double = 1.7976931348623157e308\n"
                                       "  attr Small double = -0.125\n"
                                       "startup TstEdgesA TstEdgesA\n"),
              nullptr)
        << VekSpecCatalog::LastError();
    VekVar<VekDocument> doc = VekDocument::Create("Part");
    VekISpecObject_var f;
    ASSERT_EQ(VekOsmSUHandler("TstEdgesA", "", "TstEdges.feat")
                  .Instanciate(f, static_cast<VekIContainer*>(doc->FindContainer("VekPrtCont")), ""),
              S_OK);
    VekISpecAttrAccess_var access(f);
    int i = 0;
    double d = 0;
    ASSERT_EQ(access->GetInteger(VekSpecAttrKey::Intern("Max"), i), S_OK);
    EXPECT_EQ(i, 2147483647);
    ASSERT_EQ(access->GetInteger(VekSpecAttrKey::Intern("Min"), i), S_OK);
    // Written as a subtraction because 2147483648 does not fit an int, so the literal -2147483648
    // would have a wider type than i.
    EXPECT_EQ(i, -2147483647 - 1);
    ASSERT_EQ(access->GetInteger(VekSpecAttrKey::Intern("Plus"), i), S_OK);
    EXPECT_EQ(i, 5);
    ASSERT_EQ(access->GetDouble(VekSpecAttrKey::Intern("Big"), d), S_OK);
    // Exact comparison is right here: the catalog and this literal spell the same decimal number,
    // the largest finite double, and -0.125 below is a power of two that a double holds without
    // rounding.
    EXPECT_EQ(d, 1.7976931348623157e308);
    ASSERT_EQ(access->GetDouble(VekSpecAttrKey::Intern("Small"), d), S_OK);
    EXPECT_EQ(d, -0.125);
    f = nullptr;
    doc->Close();
}

// A folder of catalog files for one test; the catalog folder goes back to what it was.
class CatalogFolderTest : public CatalogLoadTest {
protected:
    // The old folder must be read before the new one is set, or TearDown would restore the
    // temporary path. The process id keeps test programs running side by side apart, and
    // remove_all drops what an earlier run with the same id may have left.
    void SetUp() override {
        CatalogLoadTest::SetUp();
        saved_ = VekSpecCatalog::GetCatalogFolder();
        folder_ = std::filesystem::temp_directory_path() / ("vek_catalogs_" + std::to_string(::getpid()));
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(folder_);
        VekSpecCatalog::SetCatalogFolder(folder_.string());
    }
    // Runs after a failed assertion in the test body too, so later tests do not inherit a catalog
    // folder that has been deleted.
    void TearDown() override {
        VekSpecCatalog::SetCatalogFolder(saved_);
        std::filesystem::remove_all(folder_);
    }
    // Removes the old entry first, since it may be a directory, which cannot be opened for
    // writing, or a symbolic link, which the stream would follow to its target. remove_all deletes
    // the link itself. The stream is a temporary, so the file is flushed and closed before Write
    // returns.
    void Write(const std::string& name, const std::string& text) {
        std::filesystem::remove_all(folder_ / name);
        std::ofstream(folder_ / name) << text;
    }
    std::string saved_;
    std::filesystem::path folder_;
};

TEST_F(CatalogFolderTest, AFileThatCannotBeReadWholeIsAnErrorAndItsCorrectionLoads) {
    struct FileCase {
        const char* name;
        const char* why;
        void (*make)(const std::filesystem::path&);
    };
    const FileCase cases[] = {
        {"TstFileDir.feat", "catalog is a directory",
         [](const std::filesystem::path& p) { std::filesystem::create_directory(p); }},
        // Reading the start of the process's memory fails: a read error after a successful open.
        {"TstFileRead.feat", "catalog read error: Input/output error",
         [](const std::filesystem::path& p) { std::filesystem::create_symlink("/proc/self/mem", p); }},
        {"TstFileMissing.feat", "catalog not found", [](const std::filesystem::path&) {}},
    };
    for (const FileCase& c : cases) {
        SCOPED_TRACE(c.name);
        VekAssertionLog::Instance().Clear();
        c.make(folder_ / c.name);
        EXPECT_EQ(VekSpecCatalog::Load(c.name), nullptr);
        const auto& records = VekAssertionLog::Instance().Records();
        ASSERT_EQ(records.size(), 1u);
        EXPECT_EQ(records[0].message, std::string(c.why).substr(0, 40));
        EXPECT_NE(records[0].line.find(std::string("[File: ") + c.name + ":"), std::string::npos) << records[0].line;
        // A prefix test: rfind from position 0 answers 0 only if the text starts this way. No line
        // number stands between name and reason, unlike in a refused text.
        EXPECT_EQ(VekSpecCatalog::LastError().rfind(std::string(c.name) + ": " + c.why, 0), 0u)
            << VekSpecCatalog::LastError();

        // The type name comes from the file name: "TstFileDir.feat" is cut at the dot and gives
        // "TstFileDirA".
        const std::string type = std::string(c.name).substr(0, std::string(c.name).find('.')) + "A";
        Write(c.name, "type " + type + "\nstartup S " + type + "\n");
        const VekSpecCatalog* loaded = VekSpecCatalog::Load(c.name);
        ASSERT_NE(loaded, nullptr) << VekSpecCatalog::LastError();
        EXPECT_EQ(loaded->FindStartUp("S"), VekFindLateType(type));
    }
}

TEST_F(CatalogFolderTest, ADuplicatedStartUpInTheLayoutCatalogBlocksNothingOnceCorrected) {
    // The drafting types the layout's types extend, as the other specs tests give them (this program loads no
    // drafting area).
    ASSERT_NE(VekSpecCatalog::LoadText("SpecsTestDrafting.feat",
                                       "type DrwDrawing\n  attr SheetList list feature aggregating\n"
                                       "type DrwSheet\n  attr ViewList list feature aggregating\n"
                                       "type DrwViewMakeUp\n"),
              nullptr);
    // The layout's own catalog, copied under another name with every type it declares renamed, and one start-up line
    // doubled.
    std::ifstream in(std::string(saved_) + "/Pellwise.feat");
    ASSERT_TRUE(in);
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::vector<std::string> declared;
    // "\ntype " is six characters long, so the name starts at at + 6 and runs to the next space or
    // line end. The leading newline keeps the word "type" inside a line from matching.
    for (std::size_t at = 0; (at = text.find("\ntype ", at)) != std::string::npos; ++at)
        declared.push_back(text.substr(at + 6, text.find_first_of(" \n", at + 6) - (at + 6)));
    // With no names collected, the renaming below would do nothing and the copy would declare the
    // layout's own types.
    ASSERT_GE(declared.size(), 6u);
    // Longer names first, so that no name is renamed inside another.
    std::sort(declared.begin(), declared.end(), [](const auto& a, const auto& b) { return a.size() > b.size(); });
    for (const std::string& from : declared) {
        // The step covers the three added letters and the name. A shorter step would find the same
        // name again behind its new prefix and never finish.
        for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += from.size() + 3)
            text.replace(at, from.size(), "Tst" + from);
    }
    const std::string doubled = "startup TstLayoutMox TstLayoutMox\n";
    // Makes sure the start-up line is already in the copy; otherwise appending it would not make a
    // duplicate.
    ASSERT_NE(text.find(doubled), std::string::npos);
    Write("TstPellwise.feat", text + doubled);
    EXPECT_EQ(VekSpecCatalog::Load("TstPellwise.feat"), nullptr);
    // Both types are declared above the appended line, so they would exist if the loader declared
    // types before reading to the end.
    EXPECT_EQ(VekFindLateType("TstLayoutMox"), nullptr);
    EXPECT_EQ(VekFindLateType("TstViewMox"), nullptr);

    Write("TstPellwise.feat", text);
    VekVar<VekDocument> doc = VekDocument::Create("Part");
    VekISpecObject_var root;
    // No explicit load comes before this; the handler is given the catalog's file name, and the
    // start-up has to be found through it after the earlier refusal.
    EXPECT_EQ(VekOsmSUHandler("TstLayoutMox", "", "TstPellwise.feat")
                  .Instanciate(root, static_cast<VekIContainer*>(doc->FindContainer("VekPrtCont")), ""),
              S_OK)
        << VekSpecCatalog::LastError();
    ASSERT_TRUE(root);
    // The super type comes from the separately loaded drafting catalog, so this also checks the
    // link between two catalogs.
    EXPECT_TRUE(root->IsAKindOfType("DrwDrawing"));
    root = nullptr;
    doc->Close();
}

}  // namespace
