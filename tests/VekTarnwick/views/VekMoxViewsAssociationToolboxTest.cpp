// Association of views with 3D entities: what may be associated, the association's records in the update graph,
// the plane update from the entity, the entity kinds, the association mode, cycles and update errors, removal, and
// one undo of it all.
#include <gtest/gtest.h>

#include "VekAssociationLayout.h"
#include "VekClass.h"
#include "VekDftModelToolbox.h"
#include "VekDrwUpdateObservableComp.h"
#include "VekExtension.h"
#include "VekIAlias.h"
#include "VekIBuild.h"
#include "VekIMfBRep.h"
#include "VekIMfPlane.h"
#include "VekIMoxProfileAccess.h"
#include "VekIQuibPlane.h"
#include "VekISketch.h"
#include "VekISketchElement.h"
#include "VekIView.h"
#include "VekMfErrUpdate.h"
#include "VekMoxViewPlanePrivateToolbox.h"
#include "VekMoxViewsAssociationToolbox.h"
#include "VekNuxViewStandIn.h"
#include "VekPartStandIn.h"
#include "VekPlane.h"
#include "VekSpecAttrByName.h"

namespace association_test {
namespace {

using Tb = VekMoxViewsAssociationToolbox;

// Fixture for the association tests on the shared layout. The usual course is to make a view,
// associate it, check the statuses and the nodes told to redraw, then update and compare the
// view's axis.
class AssociationTest : public ::testing::Test, public AssociationLayout {
protected:
    // Gives the update graph component behind a node, from which the tests read dependency and
    // impact counts. It may be null, so tests check it before use.
    static VekDrwUpdateObservableComp* Component(const VekBaseUnknown_var& node) {
        return VekDrwUpdateObservableComp::ComponentOf(VekIDrwUpdateObservable_var(node).get());
    }
    // Updates from the layout at the root, so the plane of a view is reached through the graph and
    // not by a direct call of UpdateViewMoxPlane.
    HRESULT Update() { return VekISpecObject_var(Layout())->Update(); }
};

TEST_F(AssociationTest, AViewFromAPlaneAssociatedWithAWireframePlaneFollowsIt) {
    VekIMoxView_var v = MakeView();
    ASSERT_TRUE(v);
    ASSERT_TRUE(NodeUpToDate(Layout())) << "a new view placed on its plane is up to date";
    EXPECT_TRUE(RedrawNames().empty());
    ASSERT_NE(Component(v), nullptr);
    // The count is taken before the association because a new view may already have dependencies.
    // The check further down is for exactly one more.
    const int dependencies = Component(v)->GetDependencyCount();

    ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), W().get()), S_OK);
    VekISpecObject_var axisManager = AxisManagerOf(v);
    ASSERT_TRUE(axisManager);
    // The view's node depends on its axis manager's.
    EXPECT_EQ(Component(v)->GetDependencyCount(), dependencies + 1);
    ASSERT_NE(Component(axisManager), nullptr);
    EXPECT_EQ(Component(axisManager)->GetImpactCount(), 1);
    EXPECT_TRUE(VekIsEqual(axisManager->GetFather().get(), v.get()));
    EXPECT_TRUE(VekIsEqual(EntityOf(axisManager).get(), W().get()));
    EXPECT_EQ(Tb::IsAssociativeView(v.get()), S_OK);
    // Starts as reversed, so that the direct mode checked below must have been written by the
    // call.
    Tb::VekMoxAssocMode mode = Tb::AssocModeReversed;
    EXPECT_EQ(Tb::GetViewAssocMode(v.get(), mode), S_OK);
    EXPECT_EQ(mode, Tb::AssocModeDirect);
    EXPECT_EQ(Tb::IsViewMoxPlaneUpToDate(v.get()), 0);
    // Associating does not move the view by itself. It marks the view's plane and the nodes up to
    // the layout out of date, and the axis follows at the next update.
    EXPECT_FALSE(NodeUpToDate(Layout()));
    EXPECT_EQ(RedrawNames(), Chain(v));
    EXPECT_EQ(LogSize(), 0u);

    // The root update: the view's plane from W, and every status back.
    ClearRecords();
    // The update brings the statuses back, and the nodes of the chain are told to redraw a second
    // time because their status changed again.
    ASSERT_EQ(Update(), S_OK);
    EXPECT_EQ(AxisOf(v), MakeAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_EQ(Tb::IsViewMoxPlaneUpToDate(v.get()), 1);
    EXPECT_TRUE(NodeUpToDate(Layout()));
    EXPECT_EQ(RedrawNames(), Chain(v));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(AssociationTest, AMoveOfThePlaneIsFollowedAndUndoneWithItsStatuses) {
    VekIMoxView_var v = MakeView();
    ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), W().get()), S_OK);
    ASSERT_EQ(Update(), S_OK);
    ClearRecords();

    ASSERT_EQ(Open("move W"), S_OK);
    ASSERT_EQ(MovePlane(W(), 25.0), S_OK);
    EXPECT_EQ(RedrawNames(), Chain(v));
    EXPECT_EQ(Tb::IsViewMoxPlaneUpToDate(v.get()), 0);
    ClearRecords();
    // The update runs inside the open transaction, so the move of the plane and the recomputed
    // axis form one undo step.
    ASSERT_EQ(Update(), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(AxisOf(v), MakeAxis({0, 0, 25}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(NodeUpToDate(Layout()));
    EXPECT_EQ(RedrawNames(), Chain(v));

    // One undo gives back the plane, the axis and the statuses as they were before the move; each node is told once.
    ClearRecords();
    ASSERT_EQ(Undo(), S_OK);
    // No update is called after the undo. The old axis must come back from the undo itself, with
    // its statuses already up to date.
    EXPECT_EQ(AxisOf(v), MakeAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(NodeUpToDate(Layout()));
    EXPECT_EQ(Tb::IsViewMoxPlaneUpToDate(v.get()), 1);
    ClearRecords();
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(AxisOf(v), MakeAxis({0, 0, 25}, {1, 0, 0}, {0, 1, 0}));
    EXPECT_TRUE(NodeUpToDate(Layout()));
    EXPECT_EQ(LogSize(), 0u);
}

// Here the move is committed without an update. Undo and redo therefore cross between up to date
// and out of date, and the nodes must be told although nothing is recomputed.
TEST_F(AssociationTest, OutOfDateStatusesComeBackByUndoAndRedoEachNodeToldOnce) {
    VekIMoxView_var v = MakeView();
    ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), W().get()), S_OK);
    ASSERT_EQ(Update(), S_OK);
    ASSERT_EQ(Open("move W"), S_OK);
    ASSERT_EQ(MovePlane(W(), 25.0), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    ASSERT_FALSE(NodeUpToDate(Layout()));
    ClearRecords();
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_TRUE(NodeUpToDate(Layout()));
    EXPECT_EQ(Tb::IsViewMoxPlaneUpToDate(v.get()), 1);
    std::vector<std::string> told = RedrawNames();
    // Both lists are sorted because the order in which undo tells the nodes is left open. Sorting
    // keeps duplicates, so a node told twice still makes the comparison fail.
    std::sort(told.begin(), told.end());
    std::vector<std::string> chain = Chain(v);
    std::sort(chain.begin(), chain.end());
    EXPECT_EQ(told, chain);
    ClearRecords();
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_FALSE(NodeUpToDate(Layout()));
    EXPECT_EQ(Tb::IsViewMoxPlaneUpToDate(v.get()), 0);
    told = RedrawNames();
    std::sort(told.begin(), told.end());
    EXPECT_EQ(told, chain);
}

TEST_F(AssociationTest, AnAssociativeViewOrAViewOfAnotherTypeIsNotAssociated) {
    VekIMoxView_var v = MakeView();
    ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), W().get()), S_OK);
    VekISpecObject_var first = AxisManagerOf(v);
    // Counted after the first association, so that a refused call which left an extra axis manager
    // behind would be noticed.
    const int managers = CountOfType("AxisManagerMox");
    ClearRecords();
    EXPECT_EQ(Tb::AddViewMoxAssociation(v.get(), W().get()), E_UNEXPECTED);
    EXPECT_TRUE(VekIsEqual(AxisManagerOf(v).get(), first.get()));
    VekIMoxView_var projection(View());
    EXPECT_EQ(Tb::AddViewMoxAssociation(projection.get(), W().get()), E_UNEXPECTED);
    EXPECT_EQ(Tb::IsAssociativeView(projection.get()), S_FALSE);
    EXPECT_EQ(CountOfType("AxisManagerMox"), managers);
    // The two entries belong to the refusals above, of the view that is already associative and of
    // the other view type. The null arguments are tried only after this count.
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 2);
    EXPECT_TRUE(RedrawNames().empty());
    EXPECT_EQ(Tb::AddViewMoxAssociation(nullptr, W().get()), E_UNEXPECTED);
    EXPECT_EQ(Tb::AddViewMoxAssociation(v.get(), nullptr), E_UNEXPECTED);
}

TEST_F(AssociationTest, ViewTypesSevenNineAndTenAloneMayBeAssociated) {
    // Types 7, 9 and 10 are accepted, while 16 and 1 are refused. Type 1 comes from the layout's
    // ordinary view and the others are made with their type.
    for (const auto& [type, answer] :
         {std::pair{7, S_OK}, std::pair{9, S_OK}, std::pair{10, S_OK}, std::pair{16, S_FALSE}, std::pair{1, S_FALSE}}) {
        SCOPED_TRACE(type);
        VekIMoxView_var v = type == 1 ? VekIMoxView_var(View()) : MakeView(type);
        ASSERT_TRUE(v);
        EXPECT_EQ(Tb::CheckViewTypeCompatibility(v.get()), answer);
        // W is an acceptable entity, so the answer here turns on the view type alone. The type
        // check answers S_FALSE for a wrong type, but the entity check treats it as an error: type
        // 16 gives E_UNEXPECTED.
        EXPECT_EQ(Tb::CheckEntityCompatibility(v.get(), W().get()), answer == S_OK ? S_OK : E_UNEXPECTED);
    }
    EXPECT_EQ(Tb::CheckViewTypeCompatibility(nullptr), E_UNEXPECTED);
}

// The entity table: what each kind links and what the view gives back.
TEST_F(AssociationTest, EachEntityKindLinksItsObjectAndGivesBackItsEntity) {
    VekISpecObject_var nux;
    const VekMathPlane nuxPlane(VekMathPoint(1, 2, 3), VekMathVector(0, 1, 0), VekMathVector(0, 0, 1));
    ASSERT_EQ(VekNuxViewStandIn::AddNuxView(PartFeature(), &nuxPlane, nux), S_OK);
    VekISpecObject_var sketchSupport;
    ASSERT_EQ(VekISketch_var(Sketch())->GetPlanarSupport(sketchSupport), S_OK);
    VekISpecObject_var layoutPlane = Make("PlaneMox", "Pellwise.feat", PartContainer());
    ASSERT_TRUE(layoutPlane);
    // One entity kind, with the object that the axis manager must link and the one the view must
    // give back. A null givenBack means that the linked object itself is expected.
    struct Case {
        const char* what;
        VekBaseUnknown_var entity;
        VekBaseUnknown_var linked;  // null: a new B-rep feature
        VekBaseUnknown_var givenBack;
    };
    const Case cases[] = {
        {"annotation view", nux, nux, nux},
        {"part sketch", Sketch(), sketchSupport, Sketch()},
        {"wireframe plane", W(), W(), W()},
        {"planar face", Face(2), nullptr, nullptr},
        {"layout plane", layoutPlane, layoutPlane, layoutPlane},
    };
    double x = 0.0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each view is set 30 further along x, at 30, 60, 90, 120 and 150, so the five do not
        // share a place.
        VekIMoxView_var v = MakeView(9, x += 30.0, 0.0);
        ClearLog();
        EXPECT_EQ(Tb::CheckEntityCompatibility(v.get(), c.entity.get()), S_OK);
        ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), c.entity.get()), S_OK) << DumpLog();
        VekBaseUnknown_var linked = EntityOf(AxisManagerOf(v));
        ASSERT_TRUE(linked);
        if (c.linked)
            EXPECT_TRUE(VekIsEqual(linked.get(), c.linked.get()));
        else
            EXPECT_TRUE(VekIMfBRep_var(linked)) << "a face is linked through its B-rep feature";
        // The entity is returned through a raw pointer, which Adopt puts into a handle so that the
        // test need not release it by hand.
        VekBaseUnknown* given = nullptr;
        ASSERT_EQ(Tb::GetAssociatedEntity(v.get(), &given), S_OK);
        VekBaseUnknown_var held = VekBaseUnknown_var::Adopt(given);
        EXPECT_TRUE(VekIsEqual(held.get(), c.givenBack ? c.givenBack.get() : linked.get()));
        // The overload for spec objects must name the same object as the one for the base type.
        VekISpecObject* spec = nullptr;
        ASSERT_EQ(Tb::GetAssociatedEntity(v.get(), &spec), S_OK);
        VekISpecObject_var heldSpec = VekISpecObject_var::Adopt(spec);
        EXPECT_TRUE(VekIsEqual(heldSpec.get(), held.get()));
        EXPECT_EQ(LogSize(), 0u);
    }
    // Anything else: the body, a curved face, a view of the layout.
    VekISpecObject_var tube;
    ASSERT_EQ(VekPartStandIn::AddBody(PartFeature(), "Tube", tube), S_OK);
    VekISpecObject_var curved;
    ASSERT_EQ(VekPartStandIn::AddCurvedFace(tube.get(), VekMathPoint(), VekMathVector(0, 0, 1), 4.0, curved), S_OK);
    VekIMoxView_var v = MakeView();
    // For an entity of the wrong kind the check answers S_FALSE and the association itself
    // E_UNEXPECTED. The same view serves for all three, because a refusal must leave it free of
    // any association, as the last line confirms.
    for (const VekBaseUnknown_var& other :
         {VekBaseUnknown_var(Body()), VekBaseUnknown_var(curved), VekBaseUnknown_var(View())}) {
        EXPECT_EQ(Tb::CheckEntityCompatibility(v.get(), other.get()), S_FALSE);
        EXPECT_EQ(Tb::AddViewMoxAssociation(v.get(), other.get()), E_UNEXPECTED);
    }
    EXPECT_EQ(Tb::IsAssociativeView(v.get()), S_FALSE);
}

TEST_F(AssociationTest, AnEntityOfAnotherDocumentIsRefusedWithTheComparisonsAnswer) {
    // A plane would be an acceptable entity, so what refuses this one is the second document it
    // lives in.
    VekTestPart other("Part2");
    VekIMoxView_var v = MakeView();
    ClearRecords();
    EXPECT_EQ(Tb::CheckEntityCompatibility(v.get(), other.Plane().get()), S_FALSE);
    EXPECT_EQ(Tb::AddViewMoxAssociation(v.get(), other.Plane().get()), E_UNEXPECTED);
    EXPECT_EQ(Tb::IsAssociativeView(v.get()), S_FALSE);
    // No axis manager remains after the refusal, so the layout holds nothing that points into the
    // other document.
    EXPECT_EQ(CountOfType("AxisManagerMox"), 0);
}

TEST_F(AssociationTest, TheModeIsZeroOrOne) {
    VekIMoxView_var v = MakeView();
    Tb::VekMoxAssocMode mode = Tb::AssocModeDirect;
    EXPECT_EQ(Tb::GetViewAssocMode(v.get(), mode), E_UNEXPECTED) << "not associative";
    EXPECT_EQ(Tb::SetViewAssocMode(v.get(), Tb::AssocModeReversed), E_UNEXPECTED);
    ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), W().get()), S_OK);
    VekISpecObject_var axisManager = AxisManagerOf(v);
    // Asking for the mode already in place is not an error but answers S_FALSE, which lets a
    // caller tell it from a real change.
    EXPECT_EQ(Tb::SetViewAssocMode(v.get(), Tb::AssocModeDirect), S_FALSE);
    EXPECT_EQ(Tb::SetViewAssocMode(v.get(), Tb::AssocModeReversed), S_OK);
    EXPECT_EQ(ReverseN(axisManager), 1);
    ClearLog();
    // The cast brings in a number outside the two modes. It is rejected with its value in the log,
    // and the stored mode stays at 1.
    EXPECT_EQ(Tb::SetViewAssocMode(v.get(), static_cast<Tb::VekMoxAssocMode>(2)), E_INVALIDARG);
    EXPECT_EQ(LogCount("ON INT VALUE (VAL=2)", ""), 1);
    EXPECT_EQ(ReverseN(axisManager), 1) << "a value that is no mode is never written";
    // The bad value is written straight into the axis manager, past the toolbox. Reading the mode
    // then fails, and so does setting a valid one: SetViewAssocMode does not repair a stored value
    // out of range.
    ASSERT_EQ(SetReverseN(axisManager, 2), S_OK);
    EXPECT_EQ(Tb::GetViewAssocMode(v.get(), mode), E_UNEXPECTED);
    EXPECT_EQ(Tb::SetViewAssocMode(v.get(), Tb::AssocModeDirect), E_UNEXPECTED);
}

TEST_F(AssociationTest, AnAxisManagerOnACycleIsNotUpdatedNorIsTheLink) {
    VekIMoxView_var v = MakeView();
    ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), Sketch().get()), S_OK);
    VekISpecObject_var axisManager = AxisManagerOf(v);
    VekListValVekISpecObject_var cycle;
    EXPECT_EQ(Tb::CheckUpdateCycles(v.get(), &cycle), S_OK);
    EXPECT_EQ(cycle.Size(), 0);
    // The sketch's support now stands on the axis manager that follows it.
    VekBaseUnknown_var support = EntityOf(axisManager);
    // This closes the loop: the axis manager is linked to the support, and the support now to the
    // axis manager.
    ASSERT_EQ(VekSpecAttrByName::SetLink(support.get(), "Support", axisManager.get()), S_OK);
    // The list is handed over with a foreign entry in it. It must come back with the two members
    // of the cycle alone, which shows that the check empties the list and does not append to it.
    cycle.Append(VekISpecObject_var(W()));
    EXPECT_EQ(Tb::CheckUpdateCycles(v.get(), &cycle), S_FALSE);
    ASSERT_EQ(cycle.Size(), 2);
    EXPECT_TRUE(VekIsEqual(cycle[1].get(), axisManager.get()));
    EXPECT_TRUE(VekIsEqual(cycle[2].get(), support.get()));
    ClearLog();
    EXPECT_EQ(Tb::UpdateViewMoxPlane(v.get()), E_UNEXPECTED);
    EXPECT_EQ(LogCount("BOOL IS FALSE", ""), 1);
    // The axis manager stays out of date, so the refused update is not mistaken for a finished
    // one.
    EXPECT_FALSE(axisManager->IsUpToDate());
}

// A test entity whose build throws: an update error of the modeler, or any other error of the host.
class ThrowingBuild : public VekImplements<VekExtension, VekIBuild> {
    VEK_DECLARE_CLASS(ThrowingBuild)
public:
    HRESULT Build() override {
        // Value 1 throws the modeler's update error and any other value the general one. The
        // extension keeps no state of its own, so the choice is read from an attribute of the
        // feature it extends.
        if (VekTestPart::IntAttr(GetOwner(), "Throws") == 1) throw VekMfErrUpdate("the plane cannot be built");
        throw VekError("the host failed");
    }
};
// Ties the class to the feature type named ThrowingPlane, which the test loads from its own
// catalog. The name here and the one in the catalog text must agree, or the feature would not get
// this build.
VEK_DEFINE_CLASS(ThrowingBuild, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "ThrowingPlane",
                 "VekTest")
const VekFillDictionary throwingBuildRow(ThrowingBuild::MetaObject(), VekIBuild::MetaObject(),
                                         &VekCreateExtension<ThrowingBuild>, nullptr, 1);

TEST_F(AssociationTest, UpdateErrorsOfTheAxisManagerAreCaughtAndLogged) {
    // The catalog must be loaded before Make asks for the type. Deriving it from Plane lets the
    // association accept it like an ordinary wireframe plane.
    LoadCatalog("VekThrowingPlane.feat",
                "type ThrowingPlane : Plane\n  attr Throws integer\n"
                "startup ThrowingPlane ThrowingPlane\n");
    for (const auto& [throws, message] :
         {std::pair{1, "error VekMfErrUpdate not handled"}, std::pair{2, "Generic error during update"}}) {
        SCOPED_TRACE(message);
        VekISpecObject_var plane = Make("ThrowingPlane", "VekThrowingPlane.feat", PartFeature());
        ASSERT_TRUE(plane);
        ASSERT_EQ(VekSpecAttrByName::SetDoubles(plane.get(), "PlaneData", {0, 0, 4, 1, 0, 0, 0, 1, 0}), S_OK);
        ASSERT_EQ(VekSpecAttrByName::SetInt(plane.get(), "Throws", throws), S_OK);
        VekIMoxView_var v = MakeView();
        ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), plane.get()), S_OK);
        ClearLog();
        // Neither exception reaches the caller. Both kinds become E_FAIL and can be told apart
        // only by the logged message.
        EXPECT_EQ(Tb::UpdateViewMoxPlane(v.get()), E_FAIL);
        EXPECT_EQ(LogCount("", message), 1);
        // A build that threw must not count as done: the plane remains out of date.
        EXPECT_EQ(Tb::IsViewMoxPlaneUpToDate(v.get()), 0);
    }
}

TEST_F(AssociationTest, AFailedStepAfterTheAxisManagerWasMadeLeavesTheViewAsItWas) {
    // A face deleted since it was picked: it is still a planar face of the part, but it cannot be featurized, so the
    // axis manager is made and then cannot link it.
    VekIMoxView_var v = MakeView();
    // The handle is taken before the deletion, so the test still has an object to pass although
    // the face is gone from the part.
    VekISpecObject_var face = Face(2);
    ASSERT_EQ(VekDftModelToolbox::DeleteSpec(face.get()), S_OK);
    ClearRecords();
    // E_FAIL, and not the E_UNEXPECTED of a refused entity, shows that the call got past its
    // checks and failed while making the link. What it had made by then must be taken back.
    EXPECT_EQ(Tb::AddViewMoxAssociation(v.get(), face.get()), E_FAIL);
    EXPECT_EQ(LogCount("", "Internal error"), 1);
    EXPECT_EQ(Tb::IsAssociativeView(v.get()), S_FALSE) << "a failed association leaves no axis manager";
    EXPECT_EQ(CountOfType("AxisManagerMox"), 0);
    EXPECT_EQ(PartCountOfType("BRepFeature"), 0);
}

TEST_F(AssociationTest, RemovalNeedsTheViewsSheetAndDrawingAndRedrawsTheTree) {
    VekIMoxView_var v = MakeView();
    ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), W().get()), S_OK);
    ClearRecords();
    ASSERT_EQ(Tb::RemoveViewMoxAssociation(v.get(), 0), S_OK);
    EXPECT_EQ(Tb::IsAssociativeView(v.get()), S_FALSE);
    EXPECT_EQ(CountOfType("AxisManagerMox"), 0);
    // The comparison is with the whole event list, so one redraw from the layout down is expected
    // and no second one.
    EXPECT_EQ(Events("SpecsTree"), std::vector<std::string>{"RedrawToLeaf " + Name(Layout().get())});
    EXPECT_EQ(Tb::RemoveViewMoxAssociation(v.get(), 0), E_UNEXPECTED);

    // A view on no sheet keeps its association: nothing is removed.
    VekISpecObject_var loose = Make("ViewMox", "Pellwise.feat", LayoutContainer());
    ASSERT_TRUE(loose);
    VekISpecObject_var axisManager;
    // The axis manager is made directly through the private toolbox, which gives the loose view an
    // association without the public call.
    ASSERT_EQ(
        VekMoxViewPlanePrivateToolbox::CreateAxisManager(loose.get(), W().get(), VekOut<VekISpecObject>(axisManager)),
        S_OK);
    ClearRecords();
    EXPECT_EQ(Tb::RemoveViewMoxAssociation(VekIMoxView_var(loose).get(), 0), E_UNEXPECTED);
    EXPECT_TRUE(VekIsEqual(AxisManagerOf(loose).get(), axisManager.get()));
    // The handle would stay valid after a deletion, so IsNull is asked whether the object behind
    // it still exists.
    EXPECT_FALSE(axisManager->IsNull());
    EXPECT_TRUE(Events("SpecsTree").empty());
}

TEST_F(AssociationTest, OneUndoTakesAFaceAssociationBackWholeAndRedoBringsItAgain) {
    VekIMoxView_var v = MakeView();
    ASSERT_FALSE(Proxy());
    ASSERT_EQ(Open("associate"), S_OK);
    ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), Face(2).get()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    VekISpecObject_var axisManager = AxisManagerOf(v);
    VekISpecObject_var brep(EntityOf(axisManager));
    ASSERT_TRUE(brep);
    ASSERT_EQ(FBRepList().Size(), 1);
    EXPECT_TRUE(VekIsEqual(FBRepList()[1].get(), brep.get()));
    EXPECT_TRUE(VekIsEqual(brep->GetFather().get(), Proxy().get()));
    ASSERT_NE(Component(v), nullptr);
    // Counted after the association, so the dependency on the axis manager is included. The check
    // after redo compares with this number.
    const int dependencies = Component(v)->GetDependencyCount();

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Tb::IsAssociativeView(v.get()), S_FALSE);
    // The test's handles outlive the undo, but the objects behind them are gone, which IsNull
    // reports.
    EXPECT_TRUE(axisManager->IsNull());
    EXPECT_TRUE(brep->IsNull());
    EXPECT_FALSE(Proxy()) << "the proxy made for the face goes with it";
    // The view's dependency on it stays listed, but a deleted node holds nobody back.
    ASSERT_NE(Component(axisManager), nullptr);
    EXPECT_TRUE(Component(axisManager)->IsGarbaged());
    EXPECT_TRUE(NodeUpToDate(Layout()));

    ASSERT_EQ(Redo(), S_OK);
    // Redo must revive the same axis manager and the same B-rep feature, not build new ones, so
    // the handles taken before the undo are compared with what the view has now.
    EXPECT_TRUE(VekIsEqual(AxisManagerOf(v).get(), axisManager.get()));
    EXPECT_FALSE(brep->IsNull());
    ASSERT_EQ(FBRepList().Size(), 1);
    EXPECT_TRUE(VekIsEqual(FBRepList()[1].get(), brep.get()));
    // The dependency stayed listed through the undo. If redo added it again, the count would be
    // one too high.
    EXPECT_EQ(Component(v)->GetDependencyCount(), dependencies);
    EXPECT_FALSE(Component(axisManager)->IsGarbaged());
    // No update was run after the association, so out of date is the state that redo has to
    // restore.
    EXPECT_FALSE(NodeUpToDate(Layout()));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(AssociationTest, AFaceIsFeaturizedIntoTheProxyMadeForItAndGivesItsSurface) {
    VekIMoxView_var v = MakeView();
    ASSERT_FALSE(Proxy());
    ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), Face(2).get()), S_OK);
    ASSERT_TRUE(Proxy());
    ASSERT_EQ(FBRepList().Size(), 1);
    VekMathPlane plane;
    // The plane can be asked for before any update: it is worked out from the face, while the
    // view's own axis follows only at the update below.
    ASSERT_EQ(Tb::GetAssocPlaneValue(v.get(), plane), S_OK);
    // The top face of the box lies at z = 40: the foot of the perpendicular from the origin is (0, 0, 40).
    EXPECT_EQ(plane.GetOrigin(), VekMathPoint(0, 0, 40));
    EXPECT_EQ(plane.GetNormal(), VekMathVector(0, 0, 1));
    ASSERT_EQ(Update(), S_OK);
    const Axis axis = AxisOf(v);
    EXPECT_EQ(axis.origin, (std::array<double, 3>{0, 0, 40}));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(AssociationTest, AnUpToDateViewPlaneAnswersZeroAndANonAssociativeOneIsUpToDate) {
    VekIMoxView_var v = MakeView();
    // A view without association has no plane to follow, so it counts as up to date, and so does a
    // null view. Asking such a view to update its plane is an error all the same.
    EXPECT_EQ(Tb::IsViewMoxPlaneUpToDate(v.get()), 1);
    EXPECT_EQ(Tb::IsViewMoxPlaneUpToDate(nullptr), 1);
    EXPECT_EQ(Tb::UpdateViewMoxPlane(v.get()), E_UNEXPECTED);
    ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), W().get()), S_OK);
    EXPECT_EQ(Tb::UpdateViewMoxPlane(v.get()), S_OK);
    EXPECT_EQ(Tb::IsViewMoxPlaneUpToDate(v.get()), 1);
    // The second call finds the plane already up to date and still answers S_OK, so callers may
    // ask for the update without checking the status first.
    EXPECT_EQ(Tb::UpdateViewMoxPlane(v.get()), S_OK);
    VekMathPlane plane;
    EXPECT_EQ(Tb::GetAssocPlaneValue(VekIMoxView_var(View()).get(), plane), E_FAIL);
}

// The view's update asks for its plane first: a plane that cannot be rebuilt stops it before its content.
TEST_F(AssociationTest, TheUpdateOfAViewWhosePlaneFailsStopsAtItsPlane) {
    VekIMoxView_var v = MakeView();
    ASSERT_EQ(Tb::AddViewMoxAssociation(v.get(), W().get()), S_OK);
    VekISpecObject_var axisManager = AxisManagerOf(v);
    // A stored mode of 2 is outside the two allowed values, which makes the plane fail to rebuild
    // without touching the entity or the link.
    ASSERT_EQ(SetReverseN(axisManager, 2), S_OK);
    VekISpecObject_var spec(v);
    ClearLog();
    // The host hears of no failure (the view's place and followers are brought up to date); its content stays out.
    EXPECT_EQ(spec->Update(), S_OK);
    EXPECT_FALSE(spec->IsUpToDate());
    EXPECT_FALSE(axisManager->IsUpToDate()) << "left out of date, so that the next update tries again";
    EXPECT_EQ(LogCount("", "could not get ViewMox assoc mode"), 1);
    // With a valid mode back in place the same update succeeds. This works only because the
    // failure left the axis manager out of date; otherwise the second update would have nothing to
    // do.
    ASSERT_EQ(SetReverseN(axisManager, 0), S_OK);
    EXPECT_EQ(spec->Update(), S_OK);
    EXPECT_TRUE(axisManager->IsUpToDate());
    EXPECT_EQ(AxisOf(v), MakeAxis({0, 0, 0}, {1, 0, 0}, {0, 1, 0}));
}

}  // namespace
}  // namespace association_test

namespace association_test {
namespace {

// Fixture for the effect of an association on the profiles that read the view's subsets.
class ProfilePlaneTest : public ::testing::Test, public AssociationLayout {};

// The view's subsets go out of date, and a profile that reads one and has no plane yet takes the axis manager.
TEST_F(ProfilePlaneTest, AProfileWithoutPlaneTakesTheAxisManagerAndOneWithAPlaneKeepsIt) {
    VekIMoxView_var v = MakeView();
    // The two subsets hold separate lines, at heights 0 and 5, so each profile reads a subset of
    // its own.
    VekISpecObject_var free = MakeSubset(v, {Line(v, 0, 0, 10, 0)});
    VekISpecObject_var planed = MakeSubset(v, {Line(v, 0, 5, 10, 5)});
    ASSERT_TRUE(free && planed);
    VekISpecObject_var freeProfile = MakeProfile(free);
    VekISpecObject_var planedProfile = MakeProfile(planed, W());
    ASSERT_TRUE(freeProfile && planedProfile);
    // The subsets are brought up to date first, so that finding them out of date at the end can
    // only be the work of the association.
    for (const VekISpecObject_var& subset : {free, planed}) ASSERT_EQ(subset->Update(), S_OK);
    ClearLog();

    // The entity is a plane other than W, which the second profile holds. A profile whose plane
    // had been wrongly replaced could then not pass by chance.
    ASSERT_EQ(VekMoxViewsAssociationToolbox::AddViewMoxAssociation(v.get(), Plane().get()), S_OK) << DumpLog();
    VekISpecObject_var axisManager = AxisManagerOf(v);
    // The answer of the call is dropped on purpose. The pointer starts as null, so a profile
    // without a plane gives an empty handle and fails the comparison below.
    auto planeOf = [](const VekISpecObject_var& profile) {
        VekBaseUnknown* plane = nullptr;
        (void)VekIMoxProfileAccess_var(profile)->GetProfilePlane(&plane);
        return VekBaseUnknown_var::Adopt(plane);
    };
    EXPECT_TRUE(VekIsEqual(planeOf(freeProfile).get(), axisManager.get()));
    EXPECT_TRUE(VekIsEqual(planeOf(planedProfile).get(), W().get()));
    EXPECT_FALSE(free->IsUpToDate());
    EXPECT_FALSE(planed->IsUpToDate());
    EXPECT_EQ(LogSize(), 0u);
}

}  // namespace
}  // namespace association_test

namespace association_test {
namespace {

// Fixture for the chain from a face through its B-rep feature to the axis manager and the view.
class FaceAssociationTest : public ::testing::Test, public AssociationLayout {};

// The face is an input of its B-rep feature, and the B-rep feature of the axis manager: a moved face is followed.
TEST_F(FaceAssociationTest, AMovedFaceIsFollowedThroughItsBRepFeature) {
    VekIMoxView_var v = MakeView();
    ASSERT_EQ(VekMoxViewsAssociationToolbox::AddViewMoxAssociation(v.get(), Face(2).get()), S_OK);
    ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
    // The start at z = 40 is checked first, so that the 55 at the end proves a move and not a
    // first placement.
    ASSERT_EQ(AxisOf(v).origin, (std::array<double, 3>{0, 0, 40}));
    ClearRecords();
    // The top face lifted to z = 55.
    VekListOfDouble plane;
    ASSERT_EQ(VekSpecAttrByName::GetDoubles(Face(2).get(), "FacePlane", plane), S_OK);
    // The list counts from 1, so this is the third number, the height of the face. The other
    // values are written back as read, which lifts the face without tilting it.
    plane[3] = 55.0;
    ASSERT_EQ(VekSpecAttrByName::SetDoubles(Face(2).get(), "FacePlane", plane), S_OK);
    // Nobody tells the view about the change of the face. The out of date status has to travel
    // from the face to the B-rep feature, on to the axis manager and up to the layout.
    EXPECT_EQ(VekMoxViewsAssociationToolbox::IsViewMoxPlaneUpToDate(v.get()), 0);
    EXPECT_EQ(RedrawNames(), Chain(v));
    ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
    EXPECT_EQ(AxisOf(v).origin, (std::array<double, 3>{0, 0, 55}));
    EXPECT_TRUE(NodeUpToDate(Layout()));
    EXPECT_EQ(LogSize(), 0u) << DumpLog();
}

}  // namespace
}  // namespace association_test
