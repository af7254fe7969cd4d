// The axis manager feature: its update from the entity in both modes, its end when the entity goes, what going
// out of date takes with it, its removal context, its name, its restore and the last step of a paste.
#include <gtest/gtest.h>

#include "VekAssociationLayout.h"
#include "VekDftModelToolbox.h"
#include "VekEAxisManagerMoxSpecObject.h"
#include "VekIAlias.h"
#include "VekIMfRestore.h"
#include "VekIMmiCCPPostProcess.h"
#include "VekISketch.h"
#include "VekISketchElement.h"
#include "VekISpecAttrAccess.h"
#include "VekMoxViewPlanePrivateToolbox.h"
#include "VekMoxViewsAssociationToolbox.h"
#include "VekPartStandIn.h"
#include "VekSpecAttrByName.h"

namespace association_test {
namespace {

using Tb = VekMoxViewsAssociationToolbox;

// These tests take one axis manager at a time through association, going out of date, update,
// removal, paste and undo. Most begin with MakeView and Associate, which leave the axis manager
// out of date, so the next Update has real work to do. Updating the whole Layout() instead settles
// the view and its support as well, which gives a known starting state. Results are read back
// through the static readers of the layout class. The log gathers entries as the test runs, so
// tests that judge one step clear it just before that step.
class AxisManagerTest : public ::testing::Test, public AssociationLayout {
protected:
    // A view associated with the entity, its axis manager out of date as the association leaves it.
    VekISpecObject_var Associate(const VekIMoxView_var& view, const VekBaseUnknown_var& entity) {
        // A helper that returns a value cannot use ASSERT_, so a failed association is recorded
        // here and the test goes on with whatever handle AxisManagerOf gives.
        EXPECT_EQ(Tb::AddViewMoxAssociation(view.get(), entity.get()), S_OK) << DumpLog();
        return AxisManagerOf(view);
    }
    static VekISpecObject_var SupportOf(const VekBaseUnknown_var& view) {
        VekISpecObject_var support;
        EXPECT_EQ(VekMoxViewPlanePrivateToolbox::GetSketchPlanarSupport(view.get(), VekOut<VekISpecObject>(support)),
                  S_OK);
        return support;
    }
    static HRESULT PostProcess(const VekBaseUnknown_var& axisManager, int context) {
        VekIMmiCCPPostProcess_var post(axisManager);
        // An axis manager without this interface answers E_FAIL, so the caller's S_OK check fails
        // too and no null handle is called.
        EXPECT_TRUE(post);
        return post ? post->PostProcess(context) : E_FAIL;
    }
    static bool Delegates(const VekBaseUnknown_var& object) {
        VekListValVekBaseUnknown_var delegates;
        EXPECT_EQ(object->ListDelegatedInterface(delegates), S_OK);
        return delegates.Size() > 0;
    }
};

TEST_F(AxisManagerTest, TheUpdateWritesTheViewAxisInBothModesAndNothingWhenUpToDate) {
    // The origin (1, 2, 3) and the directions y and z differ from those of W, so the expected axis
    // cannot come from W.
    const VekMathPlane plane(VekMathPoint(1, 2, 3), VekMathVector(0, 1, 0), VekMathVector(0, 0, 1));
    VekIMoxView_var v = MakeView();
    VekISpecObject_var axisManager = Associate(v, AddPlane("P", plane));
    ASSERT_EQ(axisManager->Update(), S_OK);
    EXPECT_EQ(AxisOf(v), MakeAxis({1, 2, 3}, {0, 1, 0}, {0, 0, 1}));
    EXPECT_TRUE(axisManager->IsUpToDate());
    EXPECT_TRUE(SupportOf(v)->IsUpToDate()) << "the view's sketch support is updated with it";

    // Up to date: nothing is written.
    const double o[3] = {9, 9, 9}, d1[3] = {1, 0, 0}, d2[3] = {0, 1, 0};
    // This marker axis is written straight to the sketch. If the next Update wrote anything, the
    // origin would go back from (9, 9, 9) to (1, 2, 3).
    ASSERT_EQ(VekISketch_var(v)->SetAxisData(o, d1, d2), S_OK);
    // Writing the sketch axis does not put the axis manager out of date. Without this the next
    // Update would not be testing the up-to-date case.
    ASSERT_TRUE(axisManager->IsUpToDate());
    ASSERT_EQ(axisManager->Update(), S_OK);
    EXPECT_EQ(AxisOf(v), MakeAxis({9, 9, 9}, {1, 0, 0}, {0, 1, 0}));
    // Mode 1: the first direction negated, the origin and the second direction kept.
    ASSERT_EQ(SetReverseN(axisManager, 1), S_OK);
    // Changing the mode is enough to put the axis manager out of date, so the Update below writes
    // again and replaces the marker axis.
    ASSERT_FALSE(axisManager->IsUpToDate());
    ASSERT_EQ(axisManager->Update(), S_OK);
    // Negating (0, 1, 0) gives (-0.0, -1, -0.0). Axis compares doubles with ==, where -0.0 equals
    // 0.0, so the signs of the zeros do not decide the result.
    EXPECT_EQ(AxisOf(v), MakeAxis({1, 2, 3}, {-0.0, -1, -0.0}, {0, 0, 1}));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(AxisManagerTest, AnAxisManagerWhoseEntityIsDeletedDeletesItselfAtItsUpdate) {
    VekIMoxView_var v = MakeView();
    VekISpecObject_var plane = AddPlane("P");
    VekISpecObject_var axisManager = Associate(v, plane);
    // Bringing everything up to date first means that the out-of-date answer after the deletion
    // can only come from the deletion.
    ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(plane.get()), S_OK);
    EXPECT_FALSE(NodeUpToDate(Layout()));
    // The deletion of the plane only puts the layout's node out of date. It is this update that
    // reaches the axis manager and makes it delete itself, after which the view is no longer
    // associative.
    ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
    EXPECT_TRUE(axisManager->IsNull());
    EXPECT_EQ(Tb::IsAssociativeView(v.get()), S_FALSE);
    EXPECT_TRUE(NodeUpToDate(Layout()));
}

TEST_F(AxisManagerTest, AnEntityWithoutPlaneLeavesTheAxisAndAnswersZero) {
    VekISpecObject_var tube, curved;
    ASSERT_EQ(VekPartStandIn::AddBody(PartFeature(), "Tube", tube), S_OK);
    ASSERT_EQ(VekPartStandIn::AddCurvedFace(tube.get(), VekMathPoint(), VekMathVector(0, 0, 1), 4.0, curved), S_OK);
    VekIMoxView_var v = MakeView();
    // The axis is read before the axis manager exists, so the comparison at the end covers its
    // creation as well as its update.
    const Axis before = AxisOf(v);
    VekISpecObject_var axisManager;
    // The axis manager is created directly on the curved face, without going through
    // AddViewMoxAssociation as Associate does.
    ASSERT_EQ(
        VekMoxViewPlanePrivateToolbox::CreateAxisManager(v.get(), curved.get(), VekOut<VekISpecObject>(axisManager)),
        S_OK);
    // Forced out of date, because an Update of an up-to-date axis manager writes nothing and would
    // pass here whatever the entity is.
    axisManager->SetUpToDate(false);
    EXPECT_EQ(axisManager->Update(), S_OK);
    EXPECT_EQ(AxisOf(v), before);
    EXPECT_TRUE(axisManager->IsUpToDate());
}

TEST_F(AxisManagerTest, GoingOutOfDateTakesTheViewAndItsSupportComingBackDoesNot) {
    VekIMoxView_var v = MakeView();
    VekISpecObject_var axisManager = Associate(v, W());
    // The checks on the view and its support need both to start up to date, otherwise the change
    // to false below would prove nothing.
    ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
    VekISpecObject_var view(v);
    ASSERT_TRUE(view->IsUpToDate());
    ASSERT_TRUE(SupportOf(v)->IsUpToDate());
    axisManager->SetUpToDate(true);
    EXPECT_TRUE(view->IsUpToDate());
    // Earlier redraw requests are dropped here, so that RedrawNames holds only what the next call
    // asks for.
    ClearRecords();
    axisManager->SetUpToDate(false);
    EXPECT_FALSE(view->IsUpToDate());
    EXPECT_FALSE(SupportOf(v)->IsUpToDate());
    EXPECT_FALSE(NodeUpToDate(axisManager));
    EXPECT_FALSE(NodeUpToDate(Layout()));
    // Both the names and their order must match the chain of the view, since the two vectors are
    // compared element by element.
    EXPECT_EQ(RedrawNames(), Chain(v));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(AxisManagerTest, AnAxisManagerWithoutFatherOnlyChangesItself) {
    VekISpecObject_var loose = Make("AxisManagerMox", "Pellwise.feat", LayoutContainer());
    ASSERT_TRUE(loose);
    // With a valid entity linked, the missing view is what keeps the update from writing an axis.
    ASSERT_EQ(VekSpecAttrByName::SetLink(loose.get(), "AssocEntity", W().get()), S_OK);
    loose->SetUpToDate(false);
    EXPECT_FALSE(loose->IsUpToDate());
    // S_FALSE is not a failure here: the axis manager still comes out up to date and is not left
    // to be updated again and again.
    EXPECT_EQ(loose->Update(), S_FALSE) << "no view sketch to write";
    EXPECT_TRUE(loose->IsUpToDate());
}

TEST_F(AxisManagerTest, ARemovalWithAContextKeepsTheFeaturizedFace) {
    VekIMoxView_var v = MakeView();
    VekISpecObject_var axisManager = Associate(v, Face(2));
    // For a face the entity is a B-rep feature that the part's layout proxy lists. The handle is
    // taken now because the axis manager cannot be asked once it is removed.
    VekISpecObject_var brep(EntityOf(axisManager));
    LifeCycleObject_var life(axisManager);
    ASSERT_TRUE(life);
    // The context 1 makes the difference: the axis manager goes but its B-rep feature stays
    // listed. When the view itself is deleted, as in the last test, the feature goes too.
    life->remove(1);
    EXPECT_TRUE(axisManager->IsNull());
    EXPECT_FALSE(brep->IsNull());
    ASSERT_EQ(FBRepList().Size(), 1);
    EXPECT_TRUE(VekIsEqual(FBRepList()[1].get(), brep.get()));
}

TEST_F(AxisManagerTest, ItsNameIsItsViewsFollowedByPlaneAndCannotBeChanged) {
    VekIMoxView_var v = MakeView();
    VekISpecObject_var axisManager = Associate(v, W());
    VekIAlias_var alias(axisManager);
    ASSERT_TRUE(alias);
    // The expected name is built from the view's own alias, so the test does not depend on how the
    // view is numbered or named.
    const std::string viewName = VekIAlias_var(v)->GetAlias().str();
    EXPECT_EQ(alias->GetAlias().str(), viewName + " plane");
    alias->SetAlias("Other");
    EXPECT_EQ(alias->GetAlias().str(), viewName + " plane");
    EXPECT_EQ(axisManager->GetDisplayName().str(), viewName + " plane");
}

TEST_F(AxisManagerTest, RestoreDelegatesToTheViewsSketchSupportOnce) {
    VekISpecObject_var loose = Make("AxisManagerMox", "Pellwise.feat", LayoutContainer());
    VekIMfRestore_var restore(loose);
    ASSERT_TRUE(restore);
    EXPECT_EQ(restore->RestoreDelegatedInterfaces(), 0) << "no view";

    VekIMoxView_var v = MakeView();
    VekISpecObject_var axisManager = Associate(v, W());
    ASSERT_TRUE(Delegates(axisManager)) << "the creation restores it";
    ClearLog();
    EXPECT_EQ(VekIMfRestore_var(axisManager)->RestoreDelegatedInterfaces(), 0) << "it delegates already";
    VekListValVekBaseUnknown_var delegates;
    ASSERT_EQ(axisManager->ListDelegatedInterface(delegates), S_OK);
    // A second restore must not add a second delegate. The list still holds one entry, at index 1,
    // since these lists count from 1.
    ASSERT_EQ(delegates.Size(), 1);
    EXPECT_TRUE(VekIsEqual(delegates[1].get(), SupportOf(v).get()));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(AxisManagerTest, AfterAPasteAnInternalLinkDelegatesAgainAndAnExternalOrEmptyOneGoes) {
    // A plane of this second part serves as the external entity: it is a valid object, but not one
    // of the part that holds the view.
    VekTestPart other("Part2");
    struct Case {
        const char* what;
        VekBaseUnknown_var entity;  // null: no link
        bool kept;
    };
    const Case cases[] = {
        {"internal", W(), true},
        {"external", other.Plane(), false},
        {"empty", nullptr, false},
    };
    double x = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The views stand at x = 40, 80 and 120, one for each case.
        VekIMoxView_var v = MakeView(9, x += 40.0);
        // As a paste leaves it: under the view, its link copied, no delegation yet.
        VekISpecObject_var pasted = Make("AxisManagerMox", "Pellwise.feat", LayoutContainer());
        ASSERT_EQ(VekSpecAttrByName::SetFeature(v.get(), "AxisManager", pasted.get()), S_OK);
        if (c.entity) {
            ASSERT_EQ(VekSpecAttrByName::SetLink(pasted.get(), "AssocEntity", c.entity.get()), S_OK);
        }
        ClearLog();
        // Context 0 must change nothing, even for the external and empty links that context 1
        // removes. It therefore has to run first, while the feature still exists.
        EXPECT_EQ(PostProcess(pasted, 0), S_OK);
        EXPECT_FALSE(pasted->IsNull()) << "only a paste into a document acts";
        EXPECT_FALSE(Delegates(pasted));
        EXPECT_EQ(PostProcess(pasted, 1), S_OK);
        EXPECT_EQ(pasted->IsNull(), !c.kept);
        // The null test comes first, so a deleted feature is not asked for its delegates.
        EXPECT_EQ(!pasted->IsNull() && Delegates(pasted), c.kept);
        EXPECT_EQ(LogSize(), 0u) << DumpLog();
    }
}

TEST_F(AxisManagerTest, APostProcessOfAnAxisManagerThatDelegatesAlreadyLogsNothing) {
    VekIMoxView_var v = MakeView();
    VekISpecObject_var axisManager = Associate(v, W());
    ASSERT_TRUE(Delegates(axisManager));
    ClearLog();
    EXPECT_EQ(PostProcess(axisManager, 1), S_OK);
    EXPECT_FALSE(axisManager->IsNull());
    EXPECT_EQ(LogCount("BOOL IS FALSE", "could not restore delegation"), 0);
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(AxisManagerTest, ItsNodeFollowsItsFeatureAndHoldsNobodyBackOnceDeleted) {
    VekIMoxView_var v = MakeView();
    VekISpecObject_var axisManager = Associate(v, W());
    EXPECT_FALSE(NodeUpToDate(axisManager));
    ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
    EXPECT_TRUE(NodeUpToDate(axisManager));
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(axisManager.get()), S_OK);
    // A deleted axis manager must answer up to date, or a drawing waiting on its node would stay
    // out of date for good.
    EXPECT_TRUE(NodeUpToDate(axisManager));
}

}  // namespace
}  // namespace association_test

namespace association_test {
namespace {

// GoogleTest builds a new fixture for each test, so the deletion and undo below work on a layout
// of their own.
class AxisManagerWithItsViewTest : public ::testing::Test, public AssociationLayout {};

// A view deleted takes its axis manager, and the axis manager the face made for it; undo brings all back.
TEST_F(AxisManagerWithItsViewTest, AViewDeletedTakesItsFeaturizedFaceAndUndoBringsItBack) {
    VekIMoxView_var v = MakeView();
    ASSERT_EQ(VekMoxViewsAssociationToolbox::AddViewMoxAssociation(v.get(), Face(2).get()), S_OK);
    VekISpecObject_var axisManager = AxisManagerOf(v);
    VekISpecObject_var brep(EntityOf(axisManager));
    ASSERT_EQ(FBRepList().Size(), 1);
    // The deletion runs between Open and Commit, so that the single Undo below takes back the
    // view, the axis manager and the B-rep feature together.
    ASSERT_EQ(Open("delete the view"), S_OK);
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(v.get()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_TRUE(axisManager->IsNull());
    EXPECT_TRUE(brep->IsNull());
    EXPECT_EQ(FBRepList().Size(), 0);
    EXPECT_EQ(LogSize(), 0u) << DumpLog();
    ASSERT_EQ(Undo(), S_OK);
    // The handles taken before the deletion become valid again, so undo revives the same objects
    // and does not make new ones.
    EXPECT_FALSE(axisManager->IsNull());
    EXPECT_FALSE(brep->IsNull());
    ASSERT_EQ(FBRepList().Size(), 1);
    EXPECT_TRUE(VekIsEqual(FBRepList()[1].get(), brep.get()));
}

}  // namespace
}  // namespace association_test
