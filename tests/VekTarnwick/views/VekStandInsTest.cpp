// The stand-ins the copy and callout tests lean on keep the rules they promise: a filter must be a feature, a clip
// mode needs its shape, grid properties answer S_FALSE without a grid, a switched-off operation fails alone, the
// auxiliary profile exists only with a profile view, and a section's boundaries and names are its own.
#include <gtest/gtest.h>

#include <memory>

#include "VekDisplayStandIns.h"
#include "VekI3DPlaneDefinition.h"
#include "VekIDibBansenOwner.h"
#include "VekIDibBansenProperties.h"
#include "VekIDibViewMakeUp.h"
#include "VekIMoxAuxiliarySectionProfile.h"
#include "VekIMoxBckgndVisuSet.h"
#include "VekIMoxClipping.h"
#include "VekIMoxSectionBoundaries.h"
#include "VekIMoxSectionBoundarySet.h"
#include "VekIMoxViewVisuFilter.h"
#include "VekITuvParm.h"
#include "VekIViewNameOwner.h"
#include "VekSectionDouble.h"
#include "VekTestLayout.h"
#include "VekViewStandIns.h"

namespace {

class StandInsTest : public ::testing::Test, public VekTestLayout {
protected:
    // GoogleTest calls this before each test body, so the three registrations run again for every
    // test in the process and have to tolerate being repeated.
    void SetUp() override {
        display_standin::Register();
        section_double::Register();
        view_standin::Register();
    }
};

TEST_F(StandInsTest, DisplayValuesKeepTheirRules) {
    const VekISpecObject_var view = PlaceView(1);
    VekIMoxViewVisuFilter_var filter(view);
    ASSERT_TRUE(filter);
    // A refused filter must both return E_FAIL and leave one message in the log. The count is
    // taken before the accepted call, so it speaks for the refusal alone.
    EXPECT_EQ(filter->SetFilter(DocEvents().get()), E_FAIL) << "a document is no feature";
    EXPECT_EQ(LogCount("", "This filter can't be used on this object!"), 1);
    EXPECT_EQ(filter->SetFilter(Plane().get()), S_OK);

    VekIMoxClipping_var clip(view);
    // The same call is made before and after the rectangle is set, so only the missing shape can
    // explain the first failure. Mode 4 is tried with the rectangle in place, which separates a
    // bad value (E_INVALIDARG) from a missing shape (E_FAIL).
    EXPECT_EQ(clip->SetClipMode(3), E_FAIL) << "no rectangle yet";
    ASSERT_EQ(clip->SetClipRectangle(0.0, 1.0, 0.0, 1.0), S_OK);
    EXPECT_EQ(clip->SetClipMode(3), S_OK);
    EXPECT_EQ(clip->SetClipMode(4), E_INVALIDARG);

    VekIDibBansenProperties_var grid(view);
    int h = -1;
    // S_FALSE counts as success under SUCCEEDED, so a caller has to compare with S_OK to notice
    // that there is no grid. The ownership check right after it shows that reading does not create
    // one.
    EXPECT_EQ(grid->GetHLabelPosition(h), S_FALSE) << "no grid";
    EXPECT_FALSE(VekIDibBansenOwner_var(view)->HasBansen());
    ASSERT_EQ(grid->SetHLabelPosition(4), S_OK);
    EXPECT_TRUE(VekIDibBansenOwner_var(view)->HasBansen()) << "a setter makes the grid";
    EXPECT_EQ(grid->GetHLabelPosition(h), S_OK);
    EXPECT_EQ(h, 4);

    // A failure is switched on by view and operation name: SetBckgndVisuMode fails while
    // SetBackground2DMode on the same view still works. Passing false lifts it, and the identical
    // call with 2 then succeeds.
    display_standin::FailOperation(view.get(), "SetBckgndVisuMode");
    EXPECT_EQ(VekIMoxBckgndVisuSet_var(view)->SetBckgndVisuMode(2), E_FAIL);
    EXPECT_EQ(VekIMoxBckgndVisuSet_var(view)->SetBackground2DMode(true), S_OK);
    display_standin::FailOperation(view.get(), "SetBckgndVisuMode", false);
    EXPECT_EQ(VekIMoxBckgndVisuSet_var(view)->SetBckgndVisuMode(2), S_OK);

    // Sub-views have filters and clipping only.
    const section_double::SectionWithSubViews made =
        section_double::MakeSectionWithSubViews(FirstSheet().get(), "A", 1);
    EXPECT_TRUE(VekIMoxViewVisuFilter_var(made.subViews[0]));
    EXPECT_TRUE(VekIMoxClipping_var(made.subViews[0]));
    EXPECT_FALSE(VekIDibBansenOwner_var(made.subViews[0]));
    EXPECT_TRUE(VekIDibBansenOwner_var(made.section));
}

TEST_F(StandInsTest, OnlyAViewWithAProfileViewAnswersItsAuxiliaryProfile) {
    const VekISpecObject_var view = PlaceView(7);
    // Both queries must come before GiveProfileView, which is what makes the same view answer them
    // further down.
    EXPECT_FALSE(VekIMoxAuxiliarySectionProfile_var(view));
    EXPECT_FALSE(VekI3DPlaneDefinition_var(view));
    const VekMathPlane xy(VekMathPoint(0, 0, 0), VekMathVector(1, 0, 0), VekMathVector(0, 1, 0));
    const VekISpecObject_var profileView = view_standin::GiveProfileView(view.get(), xy, {{0, 0}, {1, 0}});
    ASSERT_TRUE(profileView);
    VekI3DPlaneDefinition_var plane(view);
    ASSERT_TRUE(plane);
    EXPECT_TRUE(VekIsEqual(plane->GetAssocManager().get(), profileView.get()));
    // The caller owns the profile it receives, so the unique_ptr deletes it. The count of 2
    // matches the two points {0, 0} and {1, 0} given above.
    const std::unique_ptr<VekMoxSectionProfile> profile(VekIMoxAuxiliarySectionProfile_var(view)->GetSectionProfile());
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->Get2DProfileCount(), 2);
}

TEST_F(StandInsTest, ASectionKeepsItsBoundariesMakeUpAndNames) {
    const section_double::SectionWithSubViews made =
        section_double::MakeSectionWithSubViews(FirstSheet().get(), "A", 2);
    // The returned 1 agrees with the number of sets and with the index used to fetch the set
    // below; index 2 is refused, so sets are numbered from one.
    EXPECT_EQ(section_double::AddBoundarySet(made.section.get(), {{1, 2}, {3, 4}}), 1);
    VekIMoxSectionBoundaries_var boundaries(made.section);
    ASSERT_EQ(boundaries->GetBoundarySetCount(), 1);
    VekBaseUnknown_var found;
    ASSERT_EQ(boundaries->GetBoundarySet(found, 1), S_OK);
    VekIMoxSectionBoundarySet_var set(found);
    // Two boundaries exist, so 3 is out of range and must change nothing. Removing 1 then takes
    // {1, 2} away and leaves {3, 4}; reading the result through the section shows that the set
    // edits the section's own data.
    EXPECT_EQ(set->RemoveBoundary(3), E_UNEXPECTED);
    ASSERT_EQ(set->RemoveBoundary(1), S_OK);
    EXPECT_EQ(section_double::Boundaries(made.section.get(), 1), (std::vector<std::pair<double, double>>{{3, 4}}));
    EXPECT_EQ(boundaries->GetBoundarySet(found, 2), E_UNEXPECTED);

    VekIDibViewMakeUp_var makeUp(made.section);
    ASSERT_EQ(makeUp->SetScale(3.0), S_OK);
    double scale = 0.0;
    ASSERT_EQ(makeUp->GetScale(scale), S_OK);
    EXPECT_EQ(scale, 3.0);
    section_double::FailOperation(made.section.get(), "GetScale");
    EXPECT_EQ(makeUp->GetScale(scale), E_FAIL);

    VekIViewNameOwner_var owner(made.section);
    // Emptying the log first ties the single "ON POINTER " entry to the GetNameParm call that
    // follows.
    ClearLog();
    EXPECT_FALSE(owner->GetNameParm());
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    // One suffix is given for each of the two sub-views made above, while "A" is the name read
    // back from the section itself.
    section_double::GiveNames(made, "A", {".1", ".2"});
    VekUnicodeString name;
    ASSERT_EQ(VekITuvParm_var(owner->GetNameParm())->GetValue(name), S_OK);
    EXPECT_EQ(name.str(), "A");
    EXPECT_TRUE(owner->GetViewName());
}

}  // namespace
