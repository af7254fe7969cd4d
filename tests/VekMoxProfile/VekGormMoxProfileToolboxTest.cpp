// The view of a profile, and the test and sorting of candidate geometry for a profile.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekGormMoxProfileToolbox.h"
#include "VekI2DElementFactory.h"
#include "VekI2DProperties.h"
#include "VekIDescendants.h"
#include "VekIMoxProfileGeoms.h"
#include "VekISheet.h"
#include "VekIView.h"
#include "VekIZandorSubsetDataManager.h"
#include "VekMf3DBehaviorExt.h"
#include "VekProfileTestTypes.h"
#include "VekTestProfile.h"

namespace profile_test {
namespace {

class ProfileToolboxTest : public ::testing::Test, public VekTestProfile {
protected:
    static void SetUpTestSuite() { RegisterTestTypes(); }
    void SetUp() override {
        line1_ = Line(View(), 0.0, 0.0, 40.0, 0.0);
        line2_ = Line(View(), 40.0, 0.0, 40.0, 30.0);
        point_ = Point(View(), 10.0, 10.0);
        ClearRecords();
    }
    // A profile of the view on a subset of the given evaluation mode.
    VekISpecObject_var ProfileOfMode(int mode) { return MakeProfile(MakeSubset(View(), {line1_, point_}, mode)); }

    VekISpecObject_var line1_;
    VekISpecObject_var line2_;
    VekISpecObject_var point_;
};

TEST_F(ProfileToolboxTest, CandidatesAreSortedIntoCurvesAndPointsOfOneView) {
    VekISpecObject_var otherView = PlaceView(1, 300.0, 80.0);
    VekISpecObject_var otherLine = Line(otherView, 0.0, 0.0, 5.0, 0.0);
    VekISpecObject_var mainView = FirstSheet()->GetMainView();
    VekISpecObject_var background;
    for (const auto& v : FirstSheet()->GetViewList())
        if (VekIView_var(v)->GetViewType() == 13) background = v;
    ASSERT_TRUE(mainView && background);
    VekISpecObject_var mainLine = Line(mainView, 0.0, 0.0, 5.0, 0.0);
    VekISpecObject_var backgroundPoint = Point(background, 1.0, 1.0);
    VekISpecObject_var type8Line = Line(PlaceView(8, 50.0, 200.0), 0.0, 0.0, 5.0, 0.0);
    VekISpecObject_var type11Line = Line(PlaceView(11, 150.0, 200.0), 0.0, 0.0, 5.0, 0.0);
    VekISpecObject_var type16 = PlaceView(16, 250.0, 200.0);
    VekISpecObject_var type16Line = Line(type16, 0.0, 0.0, 5.0, 0.0);
    VekISpecObject_var set;
    ASSERT_EQ(VekI2DElementFactory_var(View())->CreateImportSet(VekUseEdgeKind::Projected, Plane().get(),
                                                                VekOut<VekISpecObject>(set)),
              S_OK);
    VekISpecObject_var imported = ImportArc(View(), Plane(), set);
    VekISpecObject_var construction = Line(View(), 0.0, 5.0, 10.0, 5.0);
    ASSERT_EQ(VekI2DProperties_var(construction)->SetElementType(EltType_CONSTRUCTION), S_OK);
    VekISpecObject_var partLine = Line(Sketch(), 0.0, 0.0, 5.0, 0.0);  // in a sketch that is no view
    VekISpecObject_var mode0 = ProfileOfMode(0);
    VekISpecObject_var mode2 = ProfileOfMode(2);
    ClearLog();

    struct Case {
        const char* what;
        std::vector<VekISpecObject_var> candidates;
        VekISpecObject_var profile;
        HRESULT expected;
        std::vector<VekISpecObject_var> curves, points;
        VekISpecObject_var view;  // the origin view given; null: the one the caller held stays
        bool refused = false;     // the whole input refused: the caller's lists emptied
        const char* message = nullptr;
    };
    const Case cases[] = {
        {"two lines and a point of a type-1 view",
         {line1_, line2_, point_},
         nullptr,
         S_OK,
         {line1_, line2_},
         {point_},
         View()},
        {"the same with a line of another view",
         {line1_, line2_, point_, otherLine},
         nullptr,
         S_FALSE,
         {},
         {},
         nullptr,
         true},
        {"a line of another view first", {otherLine, line1_}, nullptr, S_FALSE, {}, {}, nullptr, true},
        {"a line of a sheet's main view (type 0)", {mainLine}, nullptr, S_FALSE, {}, {}, nullptr, true},
        {"a point of a sheet's background view (type 13)", {backgroundPoint}, nullptr, S_FALSE, {}, {}, nullptr, true},
        {"a line of a type-8 view", {type8Line}, nullptr, S_FALSE, {}, {}, nullptr, true},
        {"a line of a type-11 view", {type11Line}, nullptr, S_FALSE, {}, {}, nullptr, true},
        {"a line of a type-16 view", {type16Line}, nullptr, S_OK, {type16Line}, {}, type16},
        {"a profile of mode 0 skips lines", {line1_, point_, line2_}, mode0, S_OK, {}, {point_}, View()},
        {"a profile of mode 2 skips points", {line1_, point_, line2_}, mode2, S_OK, {line1_, line2_}, {}, View()},
        {"a profile's view refuses another view", {otherLine}, mode2, S_FALSE, {}, {}, nullptr, true},
        {"only imported geometry", {imported}, nullptr, S_FALSE, {}, {}, nullptr},
        {"an import set is no 2D geometry", {set, line1_}, nullptr, S_FALSE, {}, {}, nullptr, true},
        {"imported geometry is skipped", {imported, line1_}, nullptr, S_OK, {line1_}, {}, View()},
        {"a construction element is skipped",
         {construction, line2_, point_},
         nullptr,
         S_OK,
         {line2_},
         {point_},
         View()},
        {"only a construction element", {construction}, nullptr, S_FALSE, {}, {}, nullptr},
        {"something that is no 2D geometry", {line1_, Plane()}, nullptr, S_FALSE, {}, {}, nullptr, true},
        {"a line of a sketch that is no view",
         {partLine},
         nullptr,
         S_FALSE,
         {},
         {},
         nullptr,
         true,
         "no VekIView on geometry sketch"},
        {"no candidate", {}, nullptr, S_FALSE, {}, {}, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLog();
        // The caller's lists and view: appended to on success, emptied on a refusal, the view kept unless written.
        VekListValVekBaseUnknown_var curves = List({line2_});
        VekListValVekBaseUnknown_var points;
        VekBaseUnknown_var origin(Body().get());
        EXPECT_EQ(
            VekGormMoxProfileToolbox::TestGeometriesInput(List(c.candidates), curves, points, origin, c.profile.get()),
            c.expected);
        std::vector<VekISpecObject_var> expectedCurves;
        if (!c.refused) expectedCurves.push_back(line2_);
        expectedCurves.insert(expectedCurves.end(), c.curves.begin(), c.curves.end());
        EXPECT_EQ(Names(curves), Names(List(expectedCurves)));
        EXPECT_EQ(Names(points), Names(List(c.points)));
        EXPECT_TRUE(VekIsEqual(origin.get(), c.view ? c.view.get() : Body().get()));
        EXPECT_EQ(LogSize(), c.message ? 1u : 0u);
        if (c.message) {
            EXPECT_EQ(LogCount("", c.message), 1);
        }
    }
}

TEST_F(ProfileToolboxTest, AProfileWhoseModeOrViewCannotBeReadFailsTheTest) {
    VekISpecObject_var inactive = ProfileOfMode(1);
    ASSERT_EQ(VekMf3DBehaviorExt::SetActive(inactive.get(), false), S_OK);
    VekISpecObject_var modeless = MakeProfile(MakeBareSubset(View()));
    struct Case {
        const char* what;
        VekBaseUnknown* profile;
    };
    for (const Case& c : {Case{"no profile geometry (a line)", line1_.get()},
                          Case{"an inactive profile", inactive.get()}, Case{"a subset without mode", modeless.get()}}) {
        SCOPED_TRACE(c.what);
        VekListValVekBaseUnknown_var curves, points;
        VekBaseUnknown_var origin;
        EXPECT_EQ(VekGormMoxProfileToolbox::TestGeometriesInput(List({line1_}), curves, points, origin, c.profile),
                  E_FAIL);
        EXPECT_TRUE(curves.IsEmpty());
        EXPECT_FALSE(origin);
    }
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(ProfileToolboxTest, TheOriginViewOfAProfileIsTheFatherOfItsSubset) {
    VekISpecObject_var profile = ProfileOfMode(1);
    VekISpecObject_var inactive = ProfileOfMode(1);
    ASSERT_EQ(VekMf3DBehaviorExt::SetActive(inactive.get(), false), S_OK);
    VekISpecObject_var gone = MakeSubset(View(), {line1_});
    VekISpecObject_var ofGone = MakeProfile(gone);
    ASSERT_EQ(VekIZandorSubsetDataManager_var(gone)->DeleteSubset(), S_OK);
    VekISpecObject_var loose = MakeSubset(View(), {line1_});
    VekISpecObject_var ofLoose = MakeProfile(loose);
    ASSERT_EQ(VekIDescendants_var(View())->RemoveChild(loose.get()), S_OK);
    VekISpecObject_var bare = MakeTestFeature("BareProfileMox", View().get());
    ClearLog();
    struct Case {
        const char* what;
        VekBaseUnknown* profile;
        HRESULT expected;
        bool found;
        const char* check;
        const char* message;
    };
    const Case cases[] = {
        {"a profile of the view", profile.get(), S_OK, true, nullptr, nullptr},
        {"an inactive profile", inactive.get(), E_FAIL, false, nullptr, nullptr},
        {"its subset deleted", ofGone.get(), E_FAIL, false, "", "no subset for this profile"},
        {"its subset under no view", ofLoose.get(), E_FAIL, false, "", "no father spec for subset"},
        {"no profile access", bare.get(), E_UNEXPECTED, false, "ON POINTER ", "NULL handler"},
        {"no 3D behaviour (a subset)", loose.get(), E_UNEXPECTED, false, "ON POINTER ", "NULL handler"},
        {"no profile", nullptr, E_UNEXPECTED, false, "ON POINTER ", "NULL handler"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ClearLog();
        VekBaseUnknown_var view;
        EXPECT_EQ(VekGormMoxProfileToolbox::GetOriginView(c.profile, view), c.expected);
        EXPECT_TRUE(VekIsEqual(view.get(), c.found ? View().get() : nullptr));
        EXPECT_EQ(LogSize(), c.check ? 1u : 0u);
        if (c.check) {
            EXPECT_EQ(LogCount(c.check, c.message), 1);
        }
    }
}

}  // namespace
}  // namespace profile_test
