/*
 * Follows up-to-date status through a real layout tree: planes and imported geometry feed views,
 * views feed their sheet, and sheets feed the layout. A test typically queries the layout, which
 * wires the nodes below it, then moves a plane or updates a feature and checks the effect further
 * up. Caches are read as well as queried, to show that changes are pushed up the tree rather than
 * found on the next query. Exceptions get tests of their own: view types that ignore their plane,
 * details, and use-edges that are switched off.
 */
#include <gtest/gtest.h>

#include <set>

#include "VekClass.h"
#include "VekDrwUpdateToolbox.h"
#include "VekEViewMoxDrwUpdateFixture.h"
#include "VekI2DElementFactory.h"
#include "VekIDrwUpdateListener.h"
#include "VekIMechanicalProperties.h"
#include "VekISketch.h"
#include "VekIView.h"
#include "VekLayoutMoxToolbox.h"
#include "VekMathPlane.h"
#include "VekOsmSUHandler.h"
#include "VekPartStandIn.h"
#include "VekViewMoxBasicCreationToolbox.h"

using namespace nodes_test;

namespace {

using LayoutTreeNodesTest = NodesFixture;

TEST_F(LayoutTreeNodesTest, LayoutDependsOnSheetsAndSheetOnViews) {
    VekISpecObject_var view = AddView(2);
    ASSERT_TRUE(view);
    ASSERT_TRUE(Node(Layout())->IsUpToDate());

    EXPECT_EQ(Comp(Layout())->GetDependencyCount(), Layout()->GetSheetList().Size());
    EXPECT_EQ(Comp(FirstSheet())->GetDependencyCount(), FirstSheet()->GetViewList().Size());
    // A new sheet already has its main and its background view, so one added view makes three.
    EXPECT_EQ(FirstSheet()->GetViewList().Size(), 3);
    EXPECT_EQ(Comp(view)->GetImpactCount(), 1);
    EXPECT_EQ(Comp(FirstSheet())->GetImpactCount(), 1);
    EXPECT_EQ(Cache(view), 1);
    EXPECT_EQ(Cache(FirstSheet()), 1);
    EXPECT_TRUE(RedrawnObjects().empty());
}

TEST_F(LayoutTreeNodesTest, ViewOutOfDateReachesSheetAndLayoutAndUpdateBringsThemBack) {
    VekISpecObject_var view = AddView(2);
    ASSERT_TRUE(Node(Layout())->IsUpToDate());
    const std::vector<VekBaseUnknown*> chain = RedrawChain(view);

    MovePlane(plane_, 5.0);

    EXPECT_EQ(Cache(view), 0);
    EXPECT_EQ(Cache(FirstSheet()), 0);
    EXPECT_EQ(Cache(Layout()), 0);
    EXPECT_FALSE(Node(Layout())->IsUpToDate());
    EXPECT_EQ(RedrawnObjects(), chain);

    ClearRecords();
    // Only the view is updated, yet sheet and layout return to 1: their status is made of their
    // dependencies' status, so the way back needs no update of their own.
    ASSERT_EQ(view->Update(), S_OK);

    EXPECT_EQ(Cache(view), 1);
    EXPECT_EQ(Cache(FirstSheet()), 1);
    EXPECT_EQ(Cache(Layout()), 1);
    EXPECT_TRUE(Node(Layout())->IsUpToDate());
    EXPECT_EQ(RedrawnObjects(), chain);
    EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 0u);
}

// The whole road in the library's own registrations: no step logs a missing use-edge owner, and a view on a plane
// follows the plane through its sketch support.
TEST_F(LayoutTreeNodesTest, AViewOnAPlaneFollowsItWithNothingLoggedOnTheWay) {
    // A document of its own, apart from the fixture's, so that the log can be followed from the
    // creation of the layout to the last update.
    VekVar<VekDocument> doc;
    VekISpecObject_var part;
    ASSERT_EQ(VekPartStandIn::CreatePart("Road", doc, part), S_OK);
    VekISpecObject_var plane;
    ASSERT_EQ(VekPartStandIn::AddPlane(part.get(), VekMathPlane(), "Road plane", plane), S_OK);
    ClearRecords();
    VekBaseUnknown* raw = nullptr;
    ASSERT_EQ(VekLayoutMoxToolbox::CreateLayoutMox(part.get(), "Road", IID_VekIDrawing, &raw), S_OK);
    // The call hands back a pointer with a reference already counted for the caller; Adopt takes
    // that one over, where a plain construction would add a second and leak the first.
    VekIDrawing_var layout = VekIDrawing_var::Adopt(static_cast<VekIDrawing*>(raw));
    // Lists count from 1, so this is the first sheet, not the second.
    VekISpecObject_var sheet(layout->GetSheetList()[1]);
    void* made = nullptr;
    ASSERT_EQ(VekViewMoxBasicCreationToolbox::CreateViewInSheet(sheet.get(), 2, 10.0, 20.0, IID_VekISpecObject, &made),
              S_OK);
    VekISpecObject_var view = VekISpecObject_var::Adopt(static_cast<VekISpecObject*>(made));
    ASSERT_EQ(VekISketch_var(view)->AttachToPlane(plane.get()), S_OK);
    ASSERT_EQ(VekISpecObject_var(layout)->Update(), S_OK);
    ASSERT_TRUE(Node(layout)->IsUpToDate());
    EXPECT_EQ(LogSize(), 0u);
    // GetImpl gives the object behind each interface handle, so the comparison does not depend on
    // which interface was used. The expected order runs from the top down: layout, sheet, view.
    const std::vector<VekBaseUnknown*> chain{layout->GetImpl(), sheet->GetImpl(), view->GetImpl()};

    ClearRecorders();
    ASSERT_EQ(MovePlane(plane, 4.0), S_OK);
    EXPECT_EQ(Cache(view), 0);
    EXPECT_EQ(Cache(sheet), 0);
    EXPECT_EQ(Cache(layout), 0);
    EXPECT_EQ(RedrawnObjects(), chain);

    ClearRecorders();
    EXPECT_EQ(VekISpecObject_var(layout)->Update(), S_OK);
    EXPECT_EQ(Cache(view), 1);
    EXPECT_EQ(Cache(sheet), 1);
    EXPECT_EQ(Cache(layout), 1);
    EXPECT_EQ(RedrawnObjects(), chain);
    EXPECT_EQ(LogCount("", "Could not retrieve use-edges"), 0);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 0);
    EXPECT_EQ(LogSize(), 0u);
    view = nullptr;
    sheet = nullptr;
    layout = nullptr;
    plane = nullptr;
    part = nullptr;
    doc->Close();
}

TEST_F(LayoutTreeNodesTest, ImportedArcBecomesADependencyOfItsView) {
    VekISpecObject_var view = AddView(2);
    ASSERT_TRUE(Node(Layout())->IsUpToDate());
    const int before = Comp(view)->GetDependencyCount();
    const std::vector<VekBaseUnknown*> chain = RedrawChain(view);

    // A new arc starts out of date: the view follows at once.
    VekISpecObject_var arc = ImportArc(view, edgePlane_);
    ASSERT_TRUE(arc);
    EXPECT_EQ(Comp(view)->GetDependencyCount(), before + 1);
    EXPECT_EQ(Cache(view), 0);
    EXPECT_EQ(Cache(Layout()), 0);
    EXPECT_EQ(RedrawnObjects(), chain);

    // The arc is the one dependency of the view that is out of date, so updating it alone brings
    // the whole chain back to 1.
    ASSERT_EQ(arc->Update(), S_OK);
    EXPECT_EQ(Cache(view), 1);
    EXPECT_EQ(Cache(FirstSheet()), 1);
    EXPECT_EQ(Cache(Layout()), 1);

    ClearRecords();
    MovePlane(edgePlane_, 3.0);
    EXPECT_FALSE(arc->IsUpToDate());
    EXPECT_EQ(Cache(view), 0);
    EXPECT_EQ(Cache(FirstSheet()), 0);
    EXPECT_EQ(Cache(Layout()), 0);
    EXPECT_EQ(RedrawnObjects(), chain);

    ClearRecords();
    ASSERT_EQ(arc->Update(), S_OK);
    EXPECT_EQ(Cache(view), 1);
    EXPECT_EQ(Cache(FirstSheet()), 1);
    EXPECT_EQ(Cache(Layout()), 1);
    EXPECT_EQ(RedrawnObjects(), chain);
}

TEST_F(LayoutTreeNodesTest, UseEdgesAndTheirImportedArcsAreTheFirstDependencies) {
    VekISpecObject_var view = AddView(2);
    VekISpecObject_var set = AddUseEdge(view, VekUseEdgeKind::Projected);
    VekISpecObject_var arc = ImportArc(view, edgePlane_, set);
    VekI2DElementFactory_var factory(view);
    VekISpecObject* line = nullptr;
    ASSERT_EQ(factory->CreateImportedLine(set.get(), edgePlane_.get(), 0.0, 0.0, 5.0, 0.0, &line), S_OK);
    // The temporary takes over the returned reference and drops it at the end of this statement;
    // the line itself stays in the set.
    VekISpecObject_var::Adopt(line);
    ASSERT_EQ(set->Update(), S_OK);
    ASSERT_EQ(arc->Update(), S_OK);

    VekListValVekISpecObject_var dependencies;
    // Asked directly, past the wiring, because the order of the list matters here and the
    // component's count would not show it.
    VekECompDrwUpdateAdapter::FromUnknown(Node(view).get())->GetUpdateDependencies(dependencies);

    // The set, its arc (not its line), then the sketch support.
    ASSERT_EQ(dependencies.Size(), 3);
    EXPECT_EQ(dependencies[1]->GetImpl(), set->GetImpl());
    EXPECT_EQ(dependencies[2]->GetImpl(), arc->GetImpl());
    VekISpecObject_var support;
    ASSERT_EQ(VekISketch_var(view)->GetPlanarSupport(support), S_OK);
    EXPECT_EQ(dependencies[3]->GetImpl(), support->GetImpl());

    ASSERT_TRUE(Node(Layout())->IsUpToDate());
    ClearRecords();
    MovePlane(edgePlane_, 2.0);
    EXPECT_EQ(Cache(view), 0);
    EXPECT_EQ(Cache(Layout()), 0);
    EXPECT_EQ(RedrawnObjects(), RedrawChain(view));
}

struct SupportCase {
    int viewType;
    bool followsSupport;
};

class ViewTypeSupportTest : public NodesFixture, public ::testing::WithParamInterface<SupportCase> {
protected:
    // A sheet has one main view (type 0) and one background view (type 13) and refuses a second: those are the
    // sheet's own, following the plane as a new view would.
    VekISpecObject_var ViewOfType(int viewType) {
        if (viewType != 0 && viewType != 13) return AddView(viewType);
        for (const VekBaseUnknown_var& fixed : FirstSheet()->GetViewList()) {
            if (VekIView_var(fixed)->GetViewType() != viewType) continue;
            VekISpecObject_var view(fixed);
            // AddView is not used for these two types, so the plane is attached here; the update
            // and the clearing then leave the view up to date with empty records, ready for the
            // move.
            EXPECT_EQ(VekISketch_var(view)->AttachToPlane(plane_.get()), S_OK);
            EXPECT_EQ(view->Update(), S_OK);
            ClearRecords();
            return view;
        }
        return nullptr;
    }
};

TEST_P(ViewTypeSupportTest, SketchSupportIsADependencyByViewType) {
    VekISpecObject_var view = ViewOfType(GetParam().viewType);
    ASSERT_TRUE(view);
    ASSERT_EQ(VekIView_var(view)->GetViewType(), GetParam().viewType);
    ASSERT_TRUE(Node(view)->IsUpToDate());

    MovePlane(plane_, 7.0);

    // For type 2 followsSupport is true and both queries must give false; for type 0 it is false,
    // and the same move must leave view and layout up to date.
    EXPECT_EQ(Node(view)->IsUpToDate(), !GetParam().followsSupport);
    EXPECT_EQ(Node(Layout())->IsUpToDate(), !GetParam().followsSupport);
}

INSTANTIATE_TEST_SUITE_P(ViewTypes, ViewTypeSupportTest,
                         ::testing::Values(SupportCase{0, false}, SupportCase{12, false}, SupportCase{13, false},
                                           SupportCase{14, false}, SupportCase{2, true}, SupportCase{3, true},
                                           SupportCase{7, true}, SupportCase{9, true}));

TEST_F(LayoutTreeNodesTest, DetailIsAlwaysUpToDateAndNeverHoldsItsDependentsBack) {
    VekISpecObject_var view = AddView(2);
    VekOsmSUHandler handler("DrwDetail", "", "VekHost.feat");
    VekISpecObject_var detail;
    ASSERT_EQ(handler.Instanciate(detail, view->GetFeatContainer().get(), "Detail"), S_OK);
    // The feature's own flag is false here, so the true answer of its node below cannot have been
    // taken from it.
    ASSERT_FALSE(detail->IsUpToDate());
    VekIDrwUpdateObservable_var node = Node(detail);
    ASSERT_TRUE(node);
    ASSERT_TRUE(Node(Layout())->IsUpToDate());

    EXPECT_TRUE(node->IsUpToDate());
    // The call reports success but must have no effect on the status: even after being declared a
    // dependency, the out-of-date detail leaves the view's cache at 1.
    EXPECT_EQ(VekDrwUpdateToolbox::AddUpdateDependency(VekIDrwUpdateListener_var(view).get(), node.get()), S_OK);
    EXPECT_EQ(node->RemoveUpdateImpact(VekIDrwUpdateListener_var(view).get()), S_OK);
    EXPECT_EQ(node->AddApplicativeUpdateListener(nullptr), S_OK);
    EXPECT_EQ(node->RemoveApplicativeUpdateListener(nullptr), S_OK);
    EXPECT_EQ(Cache(view), 1);
    EXPECT_EQ(Cache(Layout()), 1);
    EXPECT_TRUE(RedrawnObjects().empty());
}

// Use-edge features switched off by the test: they answer the host's mechanical properties as inactive.
std::set<VekBaseUnknown*>& SwitchedOff() {
    // One set shared by the test and the condition on the dictionary row. It holds bare addresses
    // and owns nothing, so entries must be cleared before their features go away.
    static std::set<VekBaseUnknown*> features;
    return features;
}

class TstSwitchedOffProperties : public VekImplements<VekExtension, VekIMechanicalProperties> {
    VEK_DECLARE_CLASS(TstSwitchedOffProperties)
public:
    // A constant is enough because the condition on the dictionary row decides, feature by
    // feature, whether this extension answers at all.
    int IsInactive() override { return 1; }
};
VEK_DEFINE_CLASS(TstSwitchedOffProperties, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 "ProjectedGeometryMox", "VekTest")

bool IsSwitchedOff(VekBaseUnknown* object) { return SwitchedOff().count(object->GetImpl()) != 0; }

TEST_F(LayoutTreeNodesTest, SwitchedOffUseEdgeCountsAsUpToDateWhateverItsOwnState) {
    // The row is static and outlives this test. Its condition looks up GetImpl addresses in the
    // set, so it matches no feature while the set is empty, and other tests keep the host's own
    // answer.
    static const VekFillDictionary row(TstSwitchedOffProperties::MetaObject(), VekIMechanicalProperties::MetaObject(),
                                       &VekCreateExtension<TstSwitchedOffProperties>, nullptr, 1, VekBinding::Direct,
                                       &IsSwitchedOff);
    ASSERT_EQ(row.Result(), S_OK);
    VekISpecObject_var view = AddView(2);
    VekISpecObject_var set = AddUseEdge(view, VekUseEdgeKind::Projected);
    ASSERT_EQ(set->Update(), S_OK);
    ASSERT_TRUE(Node(Layout())->IsUpToDate());
    SwitchedOff().insert(set->GetImpl());
    ClearRecords();

    MovePlane(edgePlane_, 3.0);
    // The move did reach the set: its own flag is false, while its node reports true. That
    // difference is what keeps the view and the layout at 1.
    EXPECT_FALSE(set->IsUpToDate());
    EXPECT_TRUE(Node(set)->IsUpToDate());
    EXPECT_EQ(Cache(view), 1);
    EXPECT_EQ(Cache(Layout()), 1);
    EXPECT_TRUE(RedrawnObjects().empty());

    // Switched on again and brought up to date, its next change holds its view back.
    SwitchedOff().clear();
    ASSERT_EQ(set->Update(), S_OK);
    MovePlane(edgePlane_, 4.0);
    EXPECT_FALSE(Node(set)->IsUpToDate());
    EXPECT_EQ(Cache(view), 0);
}

}  // namespace
