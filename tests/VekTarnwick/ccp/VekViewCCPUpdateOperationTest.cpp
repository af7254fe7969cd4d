// What a pasted view keeps of its links: grid, filter and followed view in the same layout container, none of them
// in another document; the alignment on a view that did not come along is dropped, never for a sub-view's copy.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VekCCPStandIns.h"
#include "VekIMoxSyncProfileView.h"
#include "VekLayoutCCPFixture.h"
#include "VekMoxViewCCPUpdateOperation.h"
#include "VekSectionDouble.h"
#include "VekSharedNames.h"
#include "VekSpecAttrByName.h"
#include "VekViewStandIns.h"

namespace {

// Copies and pastes a view, checks which links the copy keeps, and also runs the update operation
// directly. The constructor gives P a grid, a filter and a profile view that follows R, in one
// committed transaction, so that each test starts from the same links. The tests change links
// between Open and Commit, paste, and find the result with CopyOf. Direct runs pass the pasted
// view first and its source second to VekMoxViewCCPUpdateOperation, then call ApplyOperation.
class ViewCCPUpdateOperationTest : public ::testing::Test, public VekLayoutCCPFixture {
protected:
    // Only EXPECT macros can stand here: the ASSERT ones return from the function, which a
    // constructor does not allow. A set-up check that fails is reported, and the test body still
    // runs.
    ViewCCPUpdateOperationTest() {
        view_standin::Register();
        EXPECT_EQ(Open("links"), S_OK);
        grid_ = ccp_standin::AddGrid(P().get());
        filter_ = ccp_standin::SetFilter(P().get(), LayoutContainer());
        profile_ = view_standin::GiveProfileView(P().get(), VekMathPlane(), {});
        VekIMoxSyncProfileView_var follows(profile_);
        EXPECT_TRUE(follows && SUCCEEDED(follows->SetAssocView(R().get())));
        EXPECT_EQ(Commit(), S_OK);
        // Entries the set-up itself may have made must not count in a test that reads the journal.
        view_standin::Journal().clear();
        EXPECT_TRUE(grid_ && filter_ && profile_);
    }
    // P positioned on R, aligned along (0, 1).
    void PositionPOnR() {
        // A failing ASSERT leaves this helper only; the calling test goes on with its next line.
        ASSERT_EQ(Open("position"), S_OK);
        VekISpecObject_var makeUp(MakeUpOf(P()));
        ASSERT_EQ(VekSpecAttrByName::SetFeature(makeUp.get(), "MakeUpViewLink", R().get()), S_OK);
        ASSERT_EQ(VekSpecAttrByName::SetDoubles(makeUp.get(), "MakeUpAlignDirection", VekListOfDouble{0.0, 1.0}), S_OK);
        ASSERT_EQ(Commit(), S_OK);
    }
    // Aligned means that the direction reads back as two numbers, as the {0.0, 1.0} of
    // PositionPOnR does. The result code is dropped, so a read that fills in nothing counts as
    // unaligned.
    static bool Aligned(VekBaseUnknown* view) {
        VekListOfDouble direction;
        (void)VekSpecAttrByName::GetDoubles(VekISpecObject_var(MakeUpOf(view)).get(), "MakeUpAlignDirection",
                                            direction);
        return direction.Size() == 2;
    }
    // The copy of the source view among the pasted ones: the one of its type.
    VekBaseUnknown_var CopyOf(const VekIView_var& source) const {
        // The first match wins, so when P and R are pasted together this relies on their view
        // types being different. Without a match the result is null, which callers check before
        // using it.
        for (const VekBaseUnknown_var& v : PastedOfType(VekTypeName::ViewMox))
            if (VekIView_var(v)->GetViewType() == source->GetViewType()) return v;
        return nullptr;
    }

    VekISpecObject_var grid_, filter_, profile_;
};

TEST_F(ViewCCPUpdateOperationTest, LinksAreKeptInTheSameContainerAndDroppedInAnotherDocument) {
    struct Case {
        const char* label;
        bool otherDocument;
    };
    for (const Case& c : {Case{"same container", false}, Case{"another document", true}}) {
        SCOPED_TRACE(c.label);
        std::unique_ptr<VekTestLayout> other;
        // Declared outside the condition so that the second document lives until the end of the
        // iteration, while the copy in it is examined.
        if (c.otherDocument) other = std::make_unique<VekTestLayout>("Other", "Part2");
        ClearRecords();
        ASSERT_EQ(Copy({P().get()}), S_OK);
        ASSERT_EQ(PasteOn({c.otherDocument ? other->FirstSheet().get() : SecondSheet().get()}), S_OK);
        const VekBaseUnknown_var copy = CopyOf(P());
        ASSERT_TRUE(copy);
        const VekBaseUnknown_var grid = VekSpecAttrByName::GetFeature(copy.get(), VekAttrName::Bansen);
        const VekBaseUnknown_var filter = VekSpecAttrByName::GetLink(copy.get(), VekAttrName::VisuFilter);
        const VekBaseUnknown_var profile = VekSpecAttrByName::GetFeature(copy.get(), VekAttrName::AssocManager);
        // The profile view comes along in both cases; what differs is the link it holds to the
        // followed view.
        ASSERT_TRUE(profile);
        const VekBaseUnknown_var followed = VekSpecAttrByName::GetLink(profile.get(), VekAttrName::AssocView);
        if (c.otherDocument) {
            EXPECT_FALSE(grid);
            EXPECT_FALSE(VekSpecAttrByName::IsValuated(copy.get(), VekAttrName::VisuFilter));
            // The link to R could not follow into another document.
            EXPECT_FALSE(followed);
        } else {
            // The copy gets a grid of its own, hence the check for a different object, whereas the
            // filter and the followed view are shared with the source and must be the very same
            // objects.
            EXPECT_TRUE(grid && !VekIsEqual(grid.get(), grid_.get()));
            EXPECT_TRUE(VekIsEqual(filter.get(), filter_.get()));
            EXPECT_TRUE(VekIsEqual(followed.get(), R().get()));
        }
        // The source keeps all of its own.
        EXPECT_TRUE(VekIsEqual(VekSpecAttrByName::GetFeature(P().get(), VekAttrName::Bansen).get(), grid_.get()));
        EXPECT_TRUE(VekIsEqual(VekSpecAttrByName::GetLink(P().get(), VekAttrName::VisuFilter).get(), filter_.get()));
        EXPECT_EQ(LogSize(), 0u);
        // Runs before the second document is destroyed at the end of this iteration.
        if (other) ClearRecords();
    }
}

TEST_F(ViewCCPUpdateOperationTest, ACopyThatLostTheViewItWasPositionedOnIsUnaligned) {
    PositionPOnR();
    struct Case {
        const char* label;
        bool withR;
        bool plain;
        bool aligned;
    };
    // The order counts: the plain case takes the profile view off P and nothing puts it back, so
    // it has to come last.
    for (const Case& c : {Case{"positioned on a view pasted with it", true, false, true},
                          Case{"positioned on a view left behind", false, false, false},
                          Case{"a plain view left behind", false, true, false}}) {
        SCOPED_TRACE(c.label);
        if (c.plain) {
            ASSERT_EQ(Open("plain"), S_OK);
            ASSERT_EQ(VekSpecAttrByName::SetFeature(P().get(), VekAttrName::AssocManager, nullptr), S_OK);
            ASSERT_EQ(Commit(), S_OK);
        }
        VekTestLayout other("Other", "Part2");
        // Copying the set brings R along with P, so the pasted P can be linked to the pasted R;
        // copying P alone leaves R behind.
        ASSERT_EQ(c.withR ? Copy({SetA().get()}) : Copy({P().get()}), S_OK);
        ASSERT_EQ(PasteOn({other.FirstSheet().get()}), S_OK);
        const VekBaseUnknown_var copy = CopyOf(P());
        ASSERT_TRUE(copy);
        EXPECT_EQ(Aligned(copy.get()), c.aligned);
        const VekIDftViewMakeUp_var makeUp = MakeUpOf(copy);
        VekBaseUnknown_var reference;
        ASSERT_TRUE(makeUp);
        (void)makeUp->GetViewLink(reference);
        // The result code above is ignored because two of the three cases expect no link; the
        // reference then stays null.
        EXPECT_EQ(static_cast<bool>(reference), c.withR);
        EXPECT_TRUE(Aligned(P().get()));
        EXPECT_EQ(LogSize(), 0u);
        ClearRecords();
    }
}

TEST_F(ViewCCPUpdateOperationTest, TheOperationUnalignsOnlyWhatASourceOutsideSectionsLost) {
    PositionPOnR();
    section_double::Register();
    VekTestLayout other("Other", "Part2");
    ASSERT_EQ(Copy({P().get()}), S_OK);
    ASSERT_EQ(PasteOn({other.FirstSheet().get()}), S_OK);
    const VekBaseUnknown_var copy = CopyOf(P());
    ASSERT_TRUE(copy);
    ASSERT_FALSE(Aligned(copy.get()));
    // Aligned again by hand: run with a sub-view as source, the operation leaves it.
    ASSERT_EQ(other.Open("align"), S_OK);
    // The transaction on the other document stays open until the end of the test, because the copy
    // lives there and ApplyOperation changes it below. The section is built in a separate
    // transaction of the source document.
    ASSERT_EQ(VekSpecAttrByName::SetDoubles(VekISpecObject_var(MakeUpOf(copy)).get(), "MakeUpAlignDirection",
                                            VekListOfDouble{0.0, 1.0}),
              S_OK);
    // A sub-view positioned on R: a copy of it lost that view too, and yet stays aligned.
    ASSERT_EQ(Open("section"), S_OK);
    const auto section = section_double::MakeSectionWithSubViews(FirstSheet().get(), "S", 1);
    ASSERT_EQ(VekSpecAttrByName::SetFeature(section_double::MakeUpOf(section.subViews[0].get()).get(), "MakeUpViewLink",
                                            R().get()),
              S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(VekMoxViewCCPUpdateOperation(copy.get(), section.subViews[0].get()).ApplyOperation(), S_OK);
    EXPECT_TRUE(Aligned(copy.get()));
    // Same copy, still aligned and still without its link, but P is no sub-view: now the direction
    // goes. Only the source differs from the run before, so it alone decides.
    EXPECT_EQ(VekMoxViewCCPUpdateOperation(copy.get(), P().get()).ApplyOperation(), S_OK);
    EXPECT_FALSE(Aligned(copy.get()));
    ASSERT_EQ(other.Commit(), S_OK);

    // Refusals: a missing object; a source without a positioning link, once the other links are checked.
    ClearLog();
    EXPECT_EQ(VekMoxViewCCPUpdateOperation(nullptr, P().get()).ApplyOperation(), E_UNEXPECTED);
    EXPECT_EQ(VekMoxViewCCPUpdateOperation(copy.get(), Layout().get()).ApplyOperation(), E_UNEXPECTED);
    // One entry for each of the two refusals.
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 2);
}

TEST_F(ViewCCPUpdateOperationTest, AProfileViewStopsFollowingAViewOfAnotherContainer) {
    // A view of the part's own container, which a profile view of the layout may follow.
    ASSERT_EQ(Open("part view"), S_OK);
    VekISpecObject_var partView = Make("View", "VekHost.feat", PartContainer(), "part view");
    ASSERT_TRUE(partView);
    ASSERT_EQ(Commit(), S_OK);
    struct Case {
        const char* label;
        VekBaseUnknown* followed;
        bool kept;
    };
    // P stands in as the pasted view here without any paste, since its profile view already holds
    // the link under test.
    for (const Case& c : {Case{"a view of the layout container", R().get(), true},
                          Case{"a view of the part container", partView.get(), false}}) {
        SCOPED_TRACE(c.label);
        ASSERT_EQ(Open("follow"), S_OK);
        ASSERT_EQ(VekIMoxSyncProfileView_var(profile_)->SetAssocView(c.followed), S_OK);
        // Cleared after SetAssocView, so that the count below covers the operation alone.
        view_standin::Journal().clear();
        EXPECT_EQ(VekMoxViewCCPUpdateOperation(P().get(), R().get()).ApplyOperation(), S_OK);
        ASSERT_EQ(Commit(), S_OK);
        const VekBaseUnknown_var followed = VekSpecAttrByName::GetLink(profile_.get(), VekAttrName::AssocView);
        EXPECT_EQ(VekIsEqual(followed.get(), c.followed), c.kept);
        // Inequality alone would also pass if the link led to some third view; this shows that it
        // is empty. For the part's view: not equal, 0 links, 1 journal entry; for R: equal, 1
        // link, 0 entries.
        EXPECT_EQ(followed ? 1 : 0, c.kept ? 1 : 0);
        EXPECT_EQ(view_standin::Journal().size(), c.kept ? 0u : 1u);
    }
    EXPECT_EQ(LogSize(), 0u);
}

}  // namespace
