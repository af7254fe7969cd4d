// Changing a view's plane from outside: the flip of an associative view's mode or an isolated view's axis, a new
// plane for an isolated view only, and the positioning link brought up to date.
#include <gtest/gtest.h>

#include "VekAssociationLayout.h"
#include "VekIDbiViewPositioningLink.h"
#include "VekISketch.h"
#include "VekMoxViewPlaneToolbox.h"
#include "VekMoxViewsAssociationToolbox.h"
#include "VekSpecAttrByName.h"

namespace association_test {
namespace {

using Tb = VekMoxViewsAssociationToolbox;
using Pl = VekMoxViewPlaneToolbox;

class PlaneToolboxTest : public ::testing::Test, public AssociationLayout {};

TEST_F(PlaneToolboxTest, InvertingAnAssociativeViewFlipsItsModeAndTheUpdateItsFirstDirection) {
    VekIMoxView_var v = MakeView();
    ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), W().get()), S_OK);
    VekISpecObject_var axisManager = AxisManagerOf(v);
    ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
    ASSERT_EQ(Pl::InverseViewPlaneX(v.get()), S_OK);
    EXPECT_EQ(ReverseN(axisManager), 1);
    EXPECT_FALSE(NodeUpToDate(Layout())) << "the mode is an attribute of the axis manager";
    axisManager->SetUpToDate(false);
    ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
    EXPECT_EQ(AxisOf(v), MakeAxis({0, 0, 0}, {-1, -0.0, -0.0}, {0, 1, 0}));
    ASSERT_EQ(Pl::InverseViewPlaneX(v.get()), S_OK);
    EXPECT_EQ(ReverseN(axisManager), 0);
    ASSERT_EQ(SetReverseN(axisManager, 2), S_OK);
    ClearLog();
    EXPECT_EQ(Pl::InverseViewPlaneX(v.get()), E_FAIL);
    EXPECT_EQ(LogCount("", "Could not get view mode"), 1);
}

TEST_F(PlaneToolboxTest, InvertingAnIsolatedViewNegatesOnlyItsFirstDirection) {
    VekIMoxView_var v = MakeView();
    const double o[3] = {4, 5, 6}, d1[3] = {0, 1, 0}, d2[3] = {0, 0, 1};
    ASSERT_EQ(VekISketch_var(v)->SetAxisData(o, d1, d2), S_OK);
    VekISpecObject_var line = Line(v, 0, 0, 10, 0);
    VekISpecObject_var subset = MakeSubset(v, {line});
    ASSERT_TRUE(subset);
    ASSERT_EQ(VekISpecObject_var(subset)->Update(), S_OK);
    ASSERT_TRUE(subset->IsUpToDate());
    ASSERT_EQ(Pl::InverseViewPlaneX(v.get()), S_OK);
    EXPECT_EQ(AxisOf(v), MakeAxis({4, 5, 6}, {-0.0, -1, -0.0}, {0, 0, 1}));
    EXPECT_FALSE(subset->IsUpToDate()) << "the view's subsets are evaluated again";
    EXPECT_EQ(Tb::IsAssociativeView(v.get()), S_FALSE);
    EXPECT_EQ(Pl::InverseViewPlaneX(nullptr), E_UNEXPECTED);
}

TEST_F(PlaneToolboxTest, ANewPlaneIsForIsolatedViewsOnly) {
    VekIMoxView_var isolated = MakeView(9, 40.0), associative = MakeView(9, 80.0);
    ASSERT_EQ(Tb::AddViewMoxAssociation(associative.get(), W().get()), S_OK);
    const Axis before = AxisOf(associative);
    ClearLog();
    EXPECT_EQ(Pl::SetAxisDataForIsolatedView(associative.get(), VekMathPoint(1, 1, 1), VekMathVector(0, 1, 0),
                                             VekMathVector(0, 0, 1)),
              E_FAIL);
    EXPECT_EQ(LogCount("", "Input view should be isolated"), 1);
    EXPECT_EQ(AxisOf(associative), before);

    ASSERT_EQ(Pl::SetAxisDataForIsolatedView(isolated.get(), VekMathPoint(1, 1, 1), VekMathVector(0, 1, 0),
                                             VekMathVector(0, 0, 1)),
              S_OK);
    EXPECT_EQ(AxisOf(isolated), MakeAxis({1, 1, 1}, {0, 1, 0}, {0, 0, 1}));
    // An axis the sketch refuses: nothing is written.
    ClearLog();
    EXPECT_EQ(Pl::SetAxisDataForIsolatedView(isolated.get(), VekMathPoint(2, 2, 2), VekMathVector(0, 1, 0),
                                             VekMathVector(0, 2, 0)),
              E_FAIL);
    EXPECT_EQ(LogCount("", "set axis data failed"), 1);
    EXPECT_EQ(AxisOf(isolated), MakeAxis({1, 1, 1}, {0, 1, 0}, {0, 0, 1}));
}

TEST_F(PlaneToolboxTest, TheLinkOfAViewWithoutReferenceIsLeftAlone) {
    VekIMoxView_var v = MakeView();
    EXPECT_EQ(Pl::UpdateViewLink(VekBaseUnknown_var(v)), S_OK);
    EXPECT_EQ(Pl::UpdateViewLink(VekBaseUnknown_var()), E_UNEXPECTED);
    EXPECT_EQ(Pl::UpdateViewLink(VekBaseUnknown_var(W())), E_UNEXPECTED) << "a plane has no positioning link";
}

}  // namespace
}  // namespace association_test
