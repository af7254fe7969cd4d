// The start-ups of a layout view: the use-edges made in it are the layout's own types, join the view's owner, come
// first among the view node's dependencies and carry their status up to the sheet and the layout; their knowledge
// instances publish the type of their kind.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "VekDrwProjectedUseEdgeInstanceExt.h"
#include "VekECompDrwUpdateAdapter.h"
#include "VekEViewMoxSketchObjectStartUps.h"
#include "VekI2DElementFactory.h"
#include "VekIDrwUpdateObservable.h"
#include "VekIInstance.h"
#include "VekIInstanceAttributes.h"
#include "VekISketch.h"
#include "VekISketchObjectStartUps.h"
#include "VekISpecAttrAccess.h"
#include "VekIUseEdgeOwner.h"
#include "VekIView.h"
#include "VekKeySetPellwise.h"
#include "VekOsmSUHandler.h"
#include "VekTestLayout.h"

namespace {

// Puts use-edges into views of a layout and checks the start-ups the views name, the order of
// their dependencies and the way an out-of-date status climbs to the sheet and the layout. The
// fixture keeps two planes: one carries the view, the other is what the use-edges follow, so
// moving the second puts a use-edge out of date while the view's support stays where it was. View
// hands out a view that is attached and updated, and UseEdge then adds a set to it. That order
// matters, because a new set puts its view out of date again.
class ViewStartUpsTest : public ::testing::Test, public VekTestLayout {
protected:
    void SetUp() override {
        plane_ = AddPlane("Datum");
        edges_ = AddPlane("Edges");
        // A fatal failure in SetUp keeps the test body from running, so the tests use both planes
        // unchecked.
        ASSERT_TRUE(plane_ && edges_);
        ClearRecords();
    }
    // A view of the type following plane_, up to date (0 and 13: the sheet's own).
    VekISpecObject_var View(int viewType) {
        VekISpecObject_var view;
        // Types 0 and 13 are searched among the views the sheet already has; the loop does not
        // stop at a match, so the last one counts. Any other type leaves the handle null and gets
        // a view from PlaceView.
        if (viewType == 0 || viewType == 13)
            for (const VekBaseUnknown_var& fixed : FirstSheet()->GetViewList())
                if (VekIView_var(fixed)->GetViewType() == viewType) view = fixed;
        if (!view) view = PlaceView(viewType);
        EXPECT_EQ(VekISketch_var(view)->AttachToPlane(plane_.get()), S_OK);
        // The update follows the attachment so that it takes in the new support.
        EXPECT_EQ(view->Update(), S_OK);
        // Drops what placing, attaching and updating recorded, so a test that compares redraws
        // sees just those of its own changes.
        ClearRecords();
        return view;
    }
    VekISpecObject_var UseEdge(const VekISpecObject_var& view, VekUseEdgeKind kind) {
        VekISpecObject_var set;
        // An EXPECT, since ASSERT cannot be used in a function that returns a value. After a
        // failed creation the caller still gets the handle, possibly null.
        EXPECT_EQ(VekI2DElementFactory_var(view)->CreateImportSet(kind, edges_.get(), VekOut<VekISpecObject>(set)),
                  S_OK);
        return set;
    }
    static std::vector<VekBaseUnknown*> Dependencies(const VekISpecObject_var& view) {
        VekListValVekISpecObject_var dependencies;
        VekECompDrwUpdateAdapter::FromUnknown(VekIDrwUpdateObservable_var(view).get())
            ->GetUpdateDependencies(dependencies);
        std::vector<VekBaseUnknown*> impls;
        // Objects are compared by implementation, because handles of different interfaces to one
        // object may differ. A null entry stays in the result as nullptr, so positions and length
        // match the node's list.
        for (const VekISpecObject_var& d : dependencies) impls.push_back(d ? d->GetImpl() : nullptr);
        return impls;
    }
    static bool UpToDate(const VekBaseUnknown_var& node) { return VekIDrwUpdateObservable_var(node)->IsUpToDate(); }

    VekISpecObject_var plane_, edges_;
};

TEST_F(ViewStartUpsTest, AViewNamesTheLayoutsUseEdgeTypesRefusesSevenMethodsAndKeepsTheRest) {
    // The keys are positions in the table of VekSketchStartUpMethods; if that table is reordered,
    // these numbers must follow.
    const std::map<int, std::string> own = {
        {32, "SilhouetteGeometryMox"},    {33, "ProjectedGeometryMox"},    {34, "IntersectedGeometryMox"},
        {36, "OffsetGeometryMox"},        {37, "R21ProjectedGeometryMox"}, {38, "R21IntersectedGeometryMox"},
        {39, "R21SilhouetteGeometryMox"},
    };
    // Together with the keys above, these cover 26 to 39 without a gap. Every other index takes
    // the last branch, the comparison with the part's sketch.
    const std::vector<int> refused = {26, 27, 28, 29, 30, 31, 35};
    VekISpecObject_var view = PlaceView(2);
    VekISketchObjectStartUps_var startUps(view);
    ASSERT_TRUE(startUps);
    EXPECT_EQ(startUps->GetMetaObject(), VekEViewMoxSketchObjectStartUps::MetaObject());
    // The sketch of the part keeps the sketcher's answers: it is the oracle of the kept methods.
    VekISketchObjectStartUps_var plain(Sketch());
    ASSERT_TRUE(plain);
    for (int i = 0; i < VekSketchStartUpCount; ++i) {
        const VekSketchStartUpMethod& m = VekSketchStartUpMethods()[static_cast<std::size_t>(i)];
        SCOPED_TRACE(m.name);
        // Filled beforehand so that an output left untouched shows: a refusal has to empty both
        // strings, not just return its code.
        VekUnicodeString startUp = "held", catalog = "held";
        ClearLog();
        // The table holds member pointers of the interface, so the same entry can be called on the
        // view here and on the part's sketch below.
        const HRESULT rc = (startUps.get()->*m.method)(startUp, catalog);
        if (auto it = own.find(i); it != own.end()) {
            EXPECT_EQ(rc, S_OK);
            EXPECT_EQ(startUp, it->second.c_str());
            EXPECT_EQ(catalog, "Pellwise.feat");
            EXPECT_EQ(LogSize(), 0u);
        } else if (std::find(refused.begin(), refused.end(), i) != refused.end()) {
            EXPECT_EQ(rc, E_NOTIMPL);
            EXPECT_EQ(startUp, "");
            EXPECT_EQ(catalog, "");
            EXPECT_EQ(LogSize(), 0u) << "a refusal of the view is no missing implementation";
        } else {
            // Another filler than "held" on purpose: if both calls left their outputs alone,
            // "held" against "other" would fail the comparison.
            VekUnicodeString plainStartUp = "other", plainCatalog = "other";
            ClearLog();
            const HRESULT plainRc = (plain.get()->*m.method)(plainStartUp, plainCatalog);
            EXPECT_EQ(rc, plainRc);
            EXPECT_EQ(startUp, plainStartUp);
            EXPECT_EQ(catalog, plainCatalog);
        }
    }
    // No answer of the view names a later-generation offset type.
    for (const auto& [index, type] : own) EXPECT_NE(type, "R21OffsetGeometryMox");
}

TEST_F(ViewStartUpsTest, AUseEdgeMadeInAViewIsALayoutTypeThatJoinsTheViewAndCarriesItsStatusUp) {
    VekISpecObject_var view = View(2);
    // Without this starting point, the out-of-date answers below could not be put down to the new
    // set.
    ASSERT_TRUE(UpToDate(Layout()));
    VekISpecObject_var set = UseEdge(view, VekUseEdgeKind::Projected);
    ASSERT_TRUE(set);
    EXPECT_EQ(set->GetType(), "ProjectedGeometryMox");
    VekListValVekBaseUnknown_var owned;
    ASSERT_EQ(VekIUseEdgeOwner_var(view)->ListAggregated(owned), S_OK);
    ASSERT_EQ(owned.Size(), 1);
    // The list counts from 1, so this is its first and only element.
    EXPECT_EQ(owned[1]->GetImpl(), set->GetImpl());
    ASSERT_FALSE(Dependencies(view).empty());
    EXPECT_EQ(Dependencies(view).front(), set->GetImpl());

    // New, it is out of date: so are its view, the sheet and the layout, until it is brought up to date.
    EXPECT_FALSE(UpToDate(view));
    EXPECT_FALSE(UpToDate(FirstSheet()));
    EXPECT_FALSE(UpToDate(Layout()));
    // Updating the set alone is enough: the view and the layout answer up to date again without an
    // update of their own.
    ASSERT_EQ(set->Update(), S_OK);
    EXPECT_TRUE(UpToDate(view));
    EXPECT_TRUE(UpToDate(Layout()));
    // The geometry it follows moves: the chain goes out of date again, asking for redraws, and the layout's update
    // brings it back.
    ClearRecords();
    ASSERT_EQ(MovePlane(edges_, 4.0), S_OK);
    EXPECT_FALSE(set->IsUpToDate());
    EXPECT_FALSE(UpToDate(view));
    EXPECT_FALSE(UpToDate(FirstSheet()));
    EXPECT_FALSE(UpToDate(Layout()));
    // Compared as a whole, so each object must ask once, from the layout down to the view.
    EXPECT_EQ(RedrawnObjects(),
              (std::vector<VekBaseUnknown*>{Layout()->GetImpl(), FirstSheet()->GetImpl(), view->GetImpl()}));
    ASSERT_EQ(VekISpecObject_var(Layout())->Update(), S_OK);
    EXPECT_TRUE(set->IsUpToDate());
    EXPECT_TRUE(UpToDate(view));
    EXPECT_TRUE(UpToDate(FirstSheet()));
    EXPECT_TRUE(UpToDate(Layout()));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(ViewStartUpsTest, AViewDependsOnItsUseEdgeThenItsAxisManagerThenItsSupportByType) {
    struct Case {
        int viewType;
        bool axisManager;
        bool support;
    };
    // Type 1 with an axis manager expects set, axis manager, support; without one, set and
    // support. Type 13 expects set and axis manager only, although View attached it to a plane as
    // well.
    const Case cases[] = {{1, true, true}, {1, false, true}, {13, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.viewType) + (c.axisManager ? " with axis manager" : ""));
        VekISpecObject_var view = View(c.viewType);
        VekISpecObject_var set = UseEdge(view, VekUseEdgeKind::Intersected);
        std::vector<VekBaseUnknown*> expected = {set->GetImpl()};
        if (c.axisManager) {
            VekISpecObject_var axisManager;
            ASSERT_EQ(VekOsmSUHandler("AxisManagerMox", "", "Pellwise.feat")
                          .Instanciate(axisManager, view->GetFeatContainer().get(), ""),
                      S_OK);
            // Creating the axis manager in the container does not tie it to the view; this
            // attribute does.
            ASSERT_EQ(VekISpecAttrAccess_var(view)->SetSpecObject(VekKeySetPellwise::GetKeyViewMoxAxisManager(),
                                                                  axisManager.get()),
                      S_OK);
            expected.push_back(axisManager->GetImpl());
        }
        if (c.support) {
            VekISpecObject_var support;
            ASSERT_EQ(VekISketch_var(view)->GetPlanarSupport(support), S_OK);
            expected.push_back(support->GetImpl());
        }
        const std::vector<VekBaseUnknown*> dependencies = Dependencies(view);
        EXPECT_EQ(dependencies, expected);
    }
}

TEST_F(ViewStartUpsTest, EachUseEdgeTypePublishesTheKnowledgeTypeOfItsKindAndTheLaterGenerationItsTwins) {
    struct Case {
        VekUseEdgeKind kind;
        const char* lateType;
        const char* typeName;
    };
    // Seven kinds share four published names: Projected and R21Projected both give
    // R7ProjectedGeometrySet, for instance. Offset has no twin.
    const Case cases[] = {
        {VekUseEdgeKind::Projected, "ProjectedGeometryMox", "R7ProjectedGeometrySet"},
        {VekUseEdgeKind::Intersected, "IntersectedGeometryMox", "R7IntersectedGeometrySet"},
        {VekUseEdgeKind::Silhouette, "SilhouetteGeometryMox", "R6SilhouetteGeometrySet"},
        {VekUseEdgeKind::Offset, "OffsetGeometryMox", "OffsetGeometrySet"},
        {VekUseEdgeKind::R21Projected, "R21ProjectedGeometryMox", "R7ProjectedGeometrySet"},
        {VekUseEdgeKind::R21Intersected, "R21IntersectedGeometryMox", "R7IntersectedGeometrySet"},
        {VekUseEdgeKind::R21Silhouette, "R21SilhouetteGeometryMox", "R6SilhouetteGeometrySet"},
    };
    VekISpecObject_var view = View(2);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lateType);
        VekISpecObject_var set = UseEdge(view, c.kind);
        EXPECT_EQ(set->GetType(), c.lateType);
        VekIInstance_var instance(set);
        ASSERT_TRUE(instance);
        VekUnicodeString name, package;
        EXPECT_EQ(instance->Type(name, package), S_OK);
        EXPECT_EQ(name, c.typeName);
        EXPECT_EQ(package, "SkmUseEdgePackage");
        EXPECT_TRUE(instance->IsSupporting(c.typeName));
        // The instance answers to the feature's own type as well as to the published name.
        EXPECT_TRUE(instance->IsSupporting(c.lateType));
        // Both interfaces are one object; its values are the feature's.
        VekIInstanceAttributes_var attributes(set);
        ASSERT_TRUE(attributes);
        EXPECT_EQ(attributes->GetMetaObject(), instance->GetMetaObject());
        VekTuvValue followed;
        EXPECT_EQ(attributes->GetValue("Imported3DElem", followed), S_OK);
        // Fatal, because the object is read from the value right after.
        ASSERT_EQ(followed.kind, VekTuvValue::Object);
        EXPECT_EQ(followed.object->GetImpl(), edges_->GetImpl());
        VekBaseUnknown_var owner;
        EXPECT_EQ(instance->GetOwner(owner), S_OK);
        EXPECT_EQ(owner->GetImpl(), view->GetImpl());
    }
    // Nothing is cleared inside the loop, so this covers all seven kinds.
    EXPECT_EQ(LogSize(), 0u);
}

}  // namespace
