/*
 * Checks how a layout, a section and a view report their data version, and how an upgrade of the
 * layout changes it. An upgrade first runs the host's own upgrade, noted in the shared recorder,
 * and stamps the layout only when that succeeded; a failure of either step comes back to the
 * caller. A version that was never written reads as 0 with S_FALSE, which sets it apart from a
 * stored one. The last case needs its own catalog and therefore runs in a child process.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekDraftingRecorder.h"
#include "VekEDrawingDibUpgradeAdapter.h"
#include "VekIDbiSetVersion.h"
#include "VekIDftVersion.h"
#include "VekIDibUpgrade.h"
#include "VekSpecAttrByName.h"
#include "VekSpecCatalog.h"
#include "VekTestLayout.h"
#include "VekTestPart.h"

namespace {

// Before each test: a part, its layout stamped 52100 at creation and its first sheet.
class DataVersionTest : public ::testing::Test, public VekTestLayout {
protected:
    // The version starts at -1, a value no reader here gives, so a reader that leaves its output
    // untouched is told apart from one that answers 0. A feature without the interface gives -1
    // and E_NOINTERFACE.
    static int VersionOf(VekBaseUnknown* feature, HRESULT& rc) {
        int version = -1;
        VekIDftVersion_var reader(feature);
        rc = reader ? reader->GetVersion(version) : E_NOINTERFACE;
        return version;
    }
    // The levels of the host's drawing upgrades of the layout, in order.
    std::string DrawingUpgrades() const {
        std::string levels;
        // The recorder is shared by the process, so records of other objects are left out. Each
        // level is followed by a space: levels 3 and 4 give "3 4 ".
        for (const VekDraftingRecord& r : VekDraftingRecorder::Instance().Of("Drawing"))
            if (r.object.Peek() == Layout()->GetImpl()) levels += std::to_string(r.value) + " ";
        return levels;
    }
};

TEST_F(DataVersionTest, TheLayoutIsStampedAfterEachUpgradeOfTheHost) {
    HRESULT rc = E_FAIL;
    EXPECT_EQ(VersionOf(Layout().get(), rc), 52100);
    EXPECT_EQ(rc, S_OK);
    VekIDibUpgrade_var upgrade(Layout());
    ASSERT_TRUE(upgrade);
    ASSERT_EQ(Open("upgrade"), S_OK);
    // Both levels leave the same stamp, so the stamp does not come from the level that is passed
    // in.
    for (int level : {3, 4}) {
        EXPECT_EQ(upgrade->Upgrade(level), S_OK);
        EXPECT_EQ(VersionOf(Layout().get(), rc), 620102);
        EXPECT_EQ(rc, S_OK);
    }
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(DrawingUpgrades(), "3 4 ");
    ASSERT_EQ(Undo(), S_OK);
    // The two stamps were written in one transaction, so a single undo goes back past both to the
    // value from creation.
    EXPECT_EQ(VersionOf(Layout().get(), rc), 52100);
    EXPECT_EQ(VekAssertionLog::Instance().TotalCount(), 0u);
}

TEST_F(DataVersionTest, AFailedHostUpgradeStampsNothing) {
    VekEDrawingDibUpgradeAdapter::SetAnswer(Layout().get(), E_FAIL);
    // The host's E_FAIL is turned into E_UNEXPECTED, while a refused stamp gives E_FAIL, so a
    // caller can tell which step failed.
    EXPECT_EQ(VekIDibUpgrade_var(Layout())->Upgrade(5), E_UNEXPECTED);
    VekEDrawingDibUpgradeAdapter::SetAnswer(Layout().get(), S_OK);
    HRESULT rc = E_FAIL;
    EXPECT_EQ(VersionOf(Layout().get(), rc), 52100);
    // The level is recorded even though the host failed: it was called, and only the stamping was
    // left out.
    EXPECT_EQ(DrawingUpgrades(), "5 ");
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
}

// The host's upgrade ran but the stamp is refused (the root is deleted): the upgrade says it failed.
TEST_F(DataVersionTest, AStampThatCannotBeWrittenIsAFailure) {
    // Fetched while the root still exists; after the deletion the test only uses the handler it
    // already holds.
    VekIDibUpgrade_var upgrade(Layout());
    ASSERT_TRUE(upgrade);
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(Layout().get()), S_OK);
    ClearLog();
    EXPECT_EQ(upgrade->Upgrade(6), E_FAIL);
    EXPECT_EQ(DrawingUpgrades(), "6 ");
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
}

TEST_F(DataVersionTest, ASectionsVersionIsItsVersionAttribute) {
    VekISpecObject_var section = Make("SectionMox", "Korrun.feat", LayoutContainer());
    ASSERT_TRUE(section);
    HRESULT rc = E_FAIL;
    EXPECT_EQ(VersionOf(section.get(), rc), 0);
    EXPECT_EQ(rc, S_FALSE);
    // Written straight to the attribute and read through the interface; the stamp below goes the
    // other way round, so both directions are covered.
    ASSERT_EQ(VekSpecAttrByName::SetInt(section.get(), "Version", 621401), S_OK);
    EXPECT_EQ(VersionOf(section.get(), rc), 621401);
    EXPECT_EQ(rc, S_OK);
    VekIDbiSetVersion_var stamp(section);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->SetVersion(7), S_OK);
    EXPECT_EQ(IntAttr(section.get(), "Version"), 7);
    EXPECT_EQ(VekAssertionLog::Instance().TotalCount(), 0u);
}

// A view keeps its version where the host's adapter keeps it; it has no "Version".
TEST_F(DataVersionTest, AViewsVersionIsTheHostsAttribute) {
    VekISpecObject_var view = PlaceView(1, 120.0, 80.0);
    ASSERT_TRUE(view);
    HRESULT rc = E_FAIL;
    EXPECT_EQ(VersionOf(view.get(), rc), 0);
    EXPECT_EQ(rc, S_FALSE);
    VekIDbiSetVersion_var stamp(view);
    ASSERT_TRUE(stamp);
    EXPECT_EQ(stamp->SetVersion(621401), S_OK);
    EXPECT_EQ(VersionOf(view.get(), rc), 621401);
    EXPECT_EQ(IntAttr(view.get(), "DrwDataVersion"), 621401);
    EXPECT_FALSE(VekSpecAttrByName::Has(view.get(), "Version"));
}

// A layout root whose type has no "Version": its version reads 0 with S_FALSE, and an upgrade cannot stamp it.
// The catalog is read once per process, so this runs in a process of its own.
std::string WithoutVersionProblems() {
    const std::string folder = ::testing::TempDir() + "layout_without_version";
    (void)std::system(("mkdir -p '" + folder + "'").c_str());
    // The stream is a temporary, closed at the end of this statement, so the file is complete
    // before the catalog is read. The type has the name the layout normally uses but declares no
    // Version.
    std::ofstream(folder + "/Pellwise.feat") << "type LayoutMox : DrwDrawing\nstartup LayoutMox LayoutMox\n";
    // Must come before the first feature is made, since the catalog is not read again afterwards.
    VekSpecCatalog::SetCatalogFolder(folder);
    std::ostringstream problems;
    // Problems are collected as text because failed expectations in the child process would not
    // reach the parent.
    auto check = [&](bool ok, const char* what) {
        if (!ok) problems << what << "\n";
    };
    VekTestPart part;
    VekIContainer_var container = part.MakeLayoutContainer();
    VekISpecObject_var root = VekTestPart::Make("LayoutMox", "Pellwise.feat", container.get());
    check(bool(root), "a root is made");
    // The remaining checks all need the root.
    if (!root) return problems.str();
    HRESULT rc = E_FAIL;
    int version = -1;
    VekIDftVersion_var reader(root);
    rc = reader ? reader->GetVersion(version) : E_NOINTERFACE;
    check(rc == S_FALSE && version == 0, "the version reads 0 with S_FALSE");
    VekTestPart::ClearLog();
    VekIDibUpgrade_var upgrade(root);
    check(upgrade && upgrade->Upgrade(2) == E_FAIL, "the upgrade answers E_FAIL");
    check(VekTestPart::LogCount("ON POINTER ", "NULL handler") == 1, "the missing key is logged");
    check(VekDraftingRecorder::Instance().Of("Drawing").size() == 1, "the host's upgrade ran");
    return problems.str();
}

TEST(DataVersionProcessTest, ALayoutWithoutVersionReadsZeroAndCannotBeStamped) {
    // This style runs the test program afresh for the child, so the catalog is still unread there;
    // a plain fork would inherit what the parent had loaded.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The child exits with 0 only when the text is empty; otherwise the problems go to stderr,
    // which the failure message shows.
    EXPECT_EXIT(
        {
            const std::string problems = WithoutVersionProblems();
            std::fputs(problems.c_str(), stderr);
            std::exit(problems.empty() ? 0 : 1);
        },
        ::testing::ExitedWithCode(0), "");
}

}  // namespace
