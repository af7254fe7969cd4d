// Emptying the layout container: its trilogy cut, its sub-containers removed, its drafting standard deleted, each
// report that does not stop the purge, the refusals that do, and one undo that brings everything back.
#include <gtest/gtest.h>

#include <string>

#include "LifeCycleObject.h"
#include "VekContainer.h"
#include "VekDraftingRecorder.h"
#include "VekLayoutMoxToolbox.h"
#include "VekMoxDataPrivateToolbox.h"
#include "VekTestLayout.h"
#include "VekTriContRelativesExt.h"

namespace {

// Builds on the layout of VekTestLayout and adds ways to damage a container before the purge and
// to read it afterwards. Content turns the container into one string, so a whole state can be
// compared with an earlier one.
class PurgeMoxContTest : public ::testing::Test, public VekTestLayout {
protected:
    // Sub-containers by name, then the late types of the features, of a container.
    static std::string Content(VekIContainer* container) {
        VekListValVekBaseUnknown_var members;
        (void)container->ListMembers("", members);
        std::string subs;
        std::string features;
        // Keeps the container's own order within each half, so comparing two results also compares
        // order. A member that is neither a container nor a feature is left out of the text.
        for (const auto& m : members) {
            if (VekContainer* sub = VekContainer::FromUnknown(m.get()))
                subs += sub->GetName() + ";";
            else if (VekISpecObject_var spec(m); spec)
                features += spec->GetType().str() + ";";
        }
        return subs + "|" + features;
    }
    // A drafting standard more in the container.
    void AddStandard(VekIContainer* container) {
        // ASSERT_TRUE returns from the function it stands in, which must therefore be void. A
        // failure here ends the helper and is recorded against the test.
        ASSERT_TRUE(Make("DftStandard", "VekDrafting.feat", container, "Second"));
    }
    void RemoveFirstSubContainer(VekIContainer* container) {
        VekListValVekBaseUnknown_var subs;
        ASSERT_EQ(container->ListMembers("VekIContainer", subs), S_OK);
        ASSERT_GE(subs.Size(), 1);
        // The list counts from 1, so the size checked above guarantees this element.
        LifeCycleObject_var(subs[1])->remove(0);
    }
    static int TrilogyCuts() {
        int cuts = 0;
        // Counts only the removals recorded with the value 1. One recorded with another value does
        // not count as a cut.
        for (const auto& r : VekDraftingRecorder::Instance().Of("RemoveAssociation")) cuts += r.value == 1 ? 1 : 0;
        return cuts;
    }
};

TEST_F(PurgeMoxContTest, TheContainerIsEmptiedOfItsSubContainersAndStandardAndUndoGivesThemBack) {
    VekIContainer_var container(LayoutContainer());
    // Taken before the transaction. The undo must bring back exactly this text, and the expected
    // result of the purge is cut out of it.
    const std::string before = Content(container.get());
    ASSERT_EQ(before.substr(0, before.find('|')), "VekMoxGeometryCont;VekMoxAnnotationCont;VekMoxDisplayCont;");
    const std::string tree = Dump();

    ASSERT_EQ(Open("purge"), S_OK);
    EXPECT_EQ(VekMoxDataPrivateToolbox::PurgeMoxCont(container), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    // The layout's features stay; the standard and the sub-containers are gone and the trilogy is cut, with 1.
    std::string after = before.substr(before.find('|'));
    // "DftStandard;" is 12 characters long, and only its first occurrence is taken out. If the
    // layout had no standard, find would give npos and replace would throw, so the line also needs
    // the standard to be there.
    after.replace(after.find("DftStandard;"), 12, "");
    EXPECT_EQ(Content(container.get()), after);
    EXPECT_EQ(TrilogyCuts(), 1);
    EXPECT_FALSE(VekTriContRelativesExt::IsBound(container.get()));
    // The purge empties the container around the layout but leaves the tree itself unchanged.
    EXPECT_EQ(Dump(), tree);
    EXPECT_EQ(LogSize(), 0u);

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Content(container.get()), before);
    EXPECT_TRUE(VekTriContRelativesExt::IsBound(container.get()));
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(Content(container.get()), after);
}

// What the purge meets, what it reports and what it answers.
TEST_F(PurgeMoxContTest, ReportsGoOnAndRefusalsStop) {
    // FailingTrilogy and TwoSubContainers are reported and the purge still answers S_OK. The two
    // setups with a number of standards other than one make it answer E_FAIL, but the
    // sub-containers are gone even then, so the standards are judged after them. With two
    // standards both are still there afterwards.
    enum class Setup { FailingTrilogy, TwoSubContainers, TwoStandards, NoStandard };
    struct Case {
        const char* what;
        Setup setup;
        HRESULT answer;
        const char* check;
        const char* message;
        const char* subContainersLeft;
        int standardsLeft;
        std::size_t logged;  // the failing trilogy logs its own refusal too
    } cases[] = {
        {"failing trilogy", Setup::FailingTrilogy, S_OK, "", "Impossible to remove the container trilogy association.",
         "", 0, 2},
        {"two sub-containers", Setup::TwoSubContainers, S_OK, "", "not enough sub-containers.", "", 0, 1},
        {"two standards", Setup::TwoStandards, E_FAIL, "ON INT VALUE (VAL=2)", "", "", 2, 1},
        {"no standard", Setup::NoStandard, E_FAIL, "ON INT VALUE (VAL=0)", "", "", 0, 1},
    };
    for (const Case& c : cases) {
        // A fresh layout for each case, as each one is damaged and then purged. The helpers called
        // without "layout." belong to the fixture, so the checks rely on the log and the recorder
        // being common to both.
        VekTestLayout layout;
        VekIContainer_var container(layout.LayoutContainer());
        switch (c.setup) {
            case Setup::FailingTrilogy:
                ASSERT_EQ(VekTriContRelativesExt::SetFailing(container.get(), true), S_OK);
                break;
            case Setup::TwoSubContainers: RemoveFirstSubContainer(container.get()); break;
            case Setup::TwoStandards: AddStandard(container.get()); break;
            case Setup::NoStandard: {
                VekListValVekBaseUnknown_var standards;
                ASSERT_EQ(container->ListMembers("VekIDftStandard", standards), S_OK);
                LifeCycleObject_var(standards[1])->remove(0);
                break;
            }
        }
        // Comes after the setup, whose own removals and creations must not be counted.
        ClearRecords();
        EXPECT_EQ(VekMoxDataPrivateToolbox::PurgeMoxCont(container), c.answer) << c.what;
        EXPECT_EQ(LogCount(c.check, c.message), 1) << c.what;
        EXPECT_EQ(LogSize(), c.logged) << c.what;
        const std::string content = Content(container.get());
        EXPECT_EQ(content.substr(0, content.find('|')), c.subContainersLeft) << c.what;
        VekListValVekBaseUnknown_var standards;
        ASSERT_EQ(container->ListMembers("VekIDftStandard", standards), S_OK);
        EXPECT_EQ(standards.Size(), c.standardsLeft) << c.what;
        // The trilogy is asked to go once, failing or not.
        EXPECT_EQ(TrilogyCuts(), 1) << c.what;
    }
}

TEST_F(PurgeMoxContTest, AContainerWithoutTrilogyIsReportedAndPurged) {
    VekContainer* plain = nullptr;
    ASSERT_EQ(Doc()->CreateContainer("TstPlainCont", "TstPlainCont", &plain), S_OK);
    VekIContainer_var container = VekIContainer_var::Adopt(static_cast<VekIContainer*>(plain));
    // Three sub-containers and, below, one standard are what the purge expects, so the missing
    // trilogy is the only thing left to report. Release gives back the reference from the
    // creation, while the container keeps the sub-container.
    for (const char* sub : {"A", "B", "C"}) {
        VekContainer* made = nullptr;
        ASSERT_EQ(plain->CreateSubContainer(sub, sub, &made), S_OK);
        made->Release();
    }
    AddStandard(container.get());
    ClearRecords();
    EXPECT_EQ(VekMoxDataPrivateToolbox::PurgeMoxCont(container), S_OK);
    EXPECT_EQ(LogCount("", "No VekITriContRelatives interface retrieved on VekMoxCont."), 1);
    EXPECT_EQ(LogSize(), 1u);
    // Nothing but the sub-containers and the standard was put in, so the container must end up
    // empty.
    EXPECT_EQ(container->GetMemberCount(), 0);

    EXPECT_EQ(VekMoxDataPrivateToolbox::PurgeMoxCont(nullptr), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
}

// The steps of a layout's removal that follow its sheets, in one transaction: the root, the container's content,
// the container. One undo gives the whole layout back, the same objects, and the part finds it again.
TEST_F(PurgeMoxContTest, ALayoutTakenOutWithItsContainerComesBackWithOneUndo) {
    (void)PlaceView(2, 30.0, 20.0);
    const std::string tree = Dump();
    const std::vector<std::string> members = MemberTypes();
    VekIContainer_var container(LayoutContainer());
    const std::string content = Content(container.get());

    ASSERT_EQ(Open("remove the layout"), S_OK);
    // The root goes first, then the content, then the container itself. The local handle keeps the
    // container usable for the last two steps and for the comparisons after the undo.
    LifeCycleObject_var(Layout())->remove(0);
    EXPECT_EQ(VekMoxDataPrivateToolbox::PurgeMoxCont(container), S_OK);
    LifeCycleObject_var(container)->remove(0);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(LayoutContainer(), nullptr);
    EXPECT_TRUE(Layout()->IsNull());
    VekBaseUnknown_var found;
    EXPECT_EQ(VekLayoutMoxToolbox::GetLayoutMox(PartFeature(), IID_VekIDrawing, VekOut<VekBaseUnknown>(found)),
              S_FALSE);

    ASSERT_EQ(Undo(), S_OK);
    // Compares pointers: the undo must bring back the same container object and not an equal one.
    EXPECT_EQ(LayoutContainer(), container.get());
    EXPECT_EQ(Content(container.get()), content);
    EXPECT_EQ(MemberTypes(), members);
    EXPECT_EQ(Dump(), tree);
    EXPECT_TRUE(VekTriContRelativesExt::IsBound(container.get()));
    ASSERT_EQ(VekLayoutMoxToolbox::GetLayoutMox(PartFeature(), IID_VekIDrawing, VekOut<VekBaseUnknown>(found)), S_OK);
    EXPECT_TRUE(VekIsEqual(found.get(), Layout().get()));

    // A second round shows that the step can be repeated, and it ends on an undo, so the layout is
    // in place again when the fixture is torn down.
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(LayoutContainer(), nullptr);
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Dump(), tree);
    EXPECT_EQ(LogSize(), 0u);
}

}  // namespace
