// The section double on a layout sheet, as the later section tests take it: its catalog attributes, its sub-views
// in order through each of its interfaces, and its per-object switches.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekI3DPlaneDefinition.h"
#include "VekIMoxSection.h"
#include "VekIMoxSectionSubViewManager.h"
#include "VekIMoxViewInSection.h"
#include "VekIViewSet.h"
#include "VekSectionDouble.h"
#include "VekSpecAttrByName.h"
#include "VekTestLayout.h"
#include "VekVar.h"

namespace {

class SectionDoubleTest : public ::testing::Test, public VekTestLayout {
protected:
    // gtest runs SetUp before each test, so Register is called again for every test in the program
    // and has to tolerate repeated calls.
    void SetUp() override { section_double::Register(); }
    // Turns a sub-view list into names so a test can compare content and order in one step. Every
    // entry must offer VekISpecObject, because the converted handle is not tested before GetName
    // is called on it.
    static std::vector<std::string> Names(const VekListValVekBaseUnknown_var& list) {
        std::vector<std::string> names;
        for (const VekBaseUnknown_var& o : list) names.push_back(VekISpecObject_var(o)->GetName().str());
        return names;
    }
};

TEST_F(SectionDoubleTest, ASectionListsItsSubViewsInOrderEachTellsItsSectionAndRemovalTakesTheirMakeUps) {
    const section_double::SectionWithSubViews made =
        section_double::MakeSectionWithSubViews(FirstSheet().get(), "A", 3);
    ASSERT_TRUE(made.section);
    ASSERT_EQ(made.subViews.size(), 3u);
    VekIMoxSection_var section(made.section);
    ASSERT_TRUE(section);
    VekListValVekBaseUnknown_var subViews;
    ASSERT_EQ(section->GetSubViews(subViews), S_OK);
    EXPECT_EQ(Names(subViews), (std::vector<std::string>{"A.1", "A.2", "A.3"}));
    VekListValVekISpecObject_var inSet;
    // The view-set interface of the same section has to agree with GetSubViews, so three sub-views
    // made give three views in the set.
    ASSERT_EQ(VekIViewSet_var(made.section)->GetViewsInSet(inSet), S_OK);
    EXPECT_EQ(inSet.Size(), 3);
    // The way back from sub-view to section. VekIsEqual compares the objects, so the check does
    // not depend on which interface pointer each handle carries.
    for (const VekISpecObject_var& subView : made.subViews) {
        VekISpecObject_var owner;
        ASSERT_EQ(VekIMoxViewInSection_var(subView)->GetSection(VekOut<VekISpecObject>(owner)), S_OK);
        EXPECT_TRUE(owner && VekIsEqual(owner.get(), made.section.get()));
    }
    VekISheet_var sheet;
    ASSERT_EQ(section->GetSheet(VekOut<VekISheet>(sheet)), S_OK);
    EXPECT_TRUE(VekIsEqual(sheet.get(), FirstSheet().get()));

    // Removing the sub-views takes each with its make-up.
    std::vector<VekISpecObject_var> makeUps;
    // The make-ups are collected before the removal because MakeUpOf starts its search from the
    // sub-view, which is gone afterwards.
    for (const VekISpecObject_var& subView : made.subViews) makeUps.push_back(section_double::MakeUpOf(subView.get()));
    ASSERT_EQ(VekIMoxSectionSubViewManager_var(made.section)->RemoveSubViews(), S_OK);
    // The handles in made.subViews and makeUps outlive the removal, so each object can still be
    // asked whether it has become null.
    for (std::size_t i = 0; i < made.subViews.size(); ++i) {
        EXPECT_TRUE(made.subViews[i]->IsNull()) << i;
        EXPECT_TRUE(makeUps[i] && makeUps[i]->IsNull()) << i;
    }
    // The list still holds A.1 to A.3 from the first call. It is emptied so that the check below
    // tests the section's new answer and not the old entries.
    subViews.RemoveAll();
    ASSERT_EQ(section->GetSubViews(subViews), S_OK);
    EXPECT_TRUE(subViews.IsEmpty());

    // An empty section lists nothing.
    VekListValVekBaseUnknown_var none;
    EXPECT_EQ(VekIMoxSection_var(section_double::MakeSection(FirstSheet().get(), "B"))->GetSubViews(none), S_OK);
    EXPECT_TRUE(none.IsEmpty());
}

TEST_F(SectionDoubleTest, DisplayFlagAndVersionAreTheSectionsOwnAttributes) {
    const VekISpecObject_var feature = section_double::MakeSection(FirstSheet().get(), "A");
    VekIMoxSection_var section(feature);
    ASSERT_TRUE(section);
    // Starts as true, the opposite of the expected answer, so the false below proves that the call
    // wrote the value.
    bool display = true;
    ASSERT_EQ(section->GetDisplaySubViews(display), S_OK);
    EXPECT_FALSE(display);
    ASSERT_EQ(section->SetDisplaySubViews(true), S_OK);
    int stored = 0;
    // Reads the attribute by name, past the section interface, to show that the setter stores the
    // flag on the feature itself: true is read back as the integer 1.
    ASSERT_EQ(VekSpecAttrByName::GetInt(feature.get(), "DisplaySubViews", stored), S_OK);
    EXPECT_EQ(stored, 1);
    ASSERT_EQ(section->GetDisplaySubViews(display), S_OK);
    EXPECT_TRUE(display);
    // A section of exactly one sub-view never shows it; one of two follows its flag.
    ASSERT_TRUE(section_double::AddSubView(FirstSheet().get(), feature, "A.1"));
    // The stored flag is still 1 here, so the false answer comes from the sub-view count alone.
    // With A.2 added the count is 2 and the same flag gives true again, with no second
    // SetDisplaySubViews.
    ASSERT_EQ(section->GetDisplaySubViews(display), S_OK);
    EXPECT_FALSE(display);
    ASSERT_TRUE(section_double::AddSubView(FirstSheet().get(), feature, "A.2"));
    ASSERT_EQ(section->GetDisplaySubViews(display), S_OK);
    EXPECT_TRUE(display);
    ASSERT_EQ(VekSpecAttrByName::SetInt(feature.get(), "Version", 621401), S_OK);
    int version = 0;
    EXPECT_EQ(VekSpecAttrByName::GetInt(feature.get(), "Version", version), S_OK);
    EXPECT_EQ(version, 621401);
}

// Builds two sections alike, A and B, with one sub-view each. Every switch is thrown on A or its
// sub-view, and B is then asked the same question to show that its answer has not changed.
TEST_F(SectionDoubleTest, SwitchesActOnTheirOwnObjectOnly) {
    const section_double::SectionWithSubViews a = section_double::MakeSectionWithSubViews(FirstSheet().get(), "A", 1);
    const section_double::SectionWithSubViews b = section_double::MakeSectionWithSubViews(FirstSheet().get(), "B", 1);
    ASSERT_TRUE(a.section && b.section);
    EXPECT_FALSE(VekI3DPlaneDefinition_var(a.section));
    // The profile is an ordinary view on the sheet. It only has to be a recognisable object that
    // GetAssocManager can hand back.
    const VekISpecObject_var profile = PlaceView(2);
    section_double::AnswerPlaneDefinition(a.section.get(), true, profile.get());
    VekI3DPlaneDefinition_var plane(a.section);
    ASSERT_TRUE(plane);
    EXPECT_TRUE(VekIsEqual(plane->GetAssocManager().get(), profile.get()));
    EXPECT_FALSE(VekI3DPlaneDefinition_var(b.section));
    // Switching off has to take the interface away from a fresh query, although the handle named
    // plane, obtained while it was on, is still held.
    section_double::AnswerPlaneDefinition(a.section.get(), false);
    EXPECT_FALSE(VekI3DPlaneDefinition_var(a.section));

    section_double::FailSubViews(a.section.get(), true);
    // Both calls below fill this one list. A final size of 1 therefore shows that B gave its
    // sub-view and that A's failing call added nothing.
    VekListValVekBaseUnknown_var subViews;
    EXPECT_EQ(VekIMoxSection_var(a.section)->GetSubViews(subViews), E_FAIL);
    EXPECT_EQ(VekIMoxSection_var(b.section)->GetSubViews(subViews), S_OK);
    EXPECT_EQ(subViews.Size(), 1);

    // This switch sits on the sub-view, not on the section, so B's sub-view must still find its
    // section through the same call.
    section_double::FailSection(a.subViews[0].get(), true);
    VekISpecObject_var owner;
    EXPECT_EQ(VekIMoxViewInSection_var(a.subViews[0])->GetSection(VekOut<VekISpecObject>(owner)), E_FAIL);
    EXPECT_EQ(VekIMoxViewInSection_var(b.subViews[0])->GetSection(VekOut<VekISpecObject>(owner)), S_OK);
    EXPECT_TRUE(owner && VekIsEqual(owner.get(), b.section.get()));
}

}  // namespace
