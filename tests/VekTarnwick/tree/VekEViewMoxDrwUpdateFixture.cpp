/*
 * Builds the scene shared by the node tests: two planes, and on request views that follow the
 * first and use-edge sets that follow the second. SetUp must run before AddView or AddUseEdge,
 * which both need a plane. Comp and Cache look into the node behind an object.
 */
#include "VekEViewMoxDrwUpdateFixture.h"

#include "VekI2DElementFactory.h"
#include "VekISketch.h"

namespace nodes_test {

void NodesFixture::SetUp() {
    plane_ = AddPlane("Datum");
    edgePlane_ = AddPlane("Edges");
    ASSERT_TRUE(plane_ && edgePlane_);
    ASSERT_TRUE(Layout() && FirstSheet());
    ClearRecords();
}

void NodesFixture::TearDown() {
    plane_ = nullptr;
    edgePlane_ = nullptr;
}

VekISpecObject_var NodesFixture::AddView(int viewType) {
    VekISpecObject_var view = PlaceView(viewType);
    VekISketch_var sketch(view);
    // The failure is recorded without ending the test, so a caller gets the handle back and must
    // be ready for one without a sketch.
    if (!sketch) {
        ADD_FAILURE() << "no view of type " << viewType;
        return view;
    }
    EXPECT_EQ(sketch->AttachToPlane(plane_.get()), S_OK);
    EXPECT_EQ(view->Update(), S_OK);
    // Drops what placing and updating the view recorded, so that a test counts only its own
    // effects.
    ClearRecords();
    return view;
}

VekISpecObject_var NodesFixture::AddUseEdge(const VekISpecObject_var& view, VekUseEdgeKind kind) {
    VekI2DElementFactory_var factory(view);
    VekISpecObject_var set;
    EXPECT_EQ(factory->CreateImportSet(kind, edgePlane_.get(), VekOut<VekISpecObject>(set)), S_OK);
    // Made in the view, it joined the view's use-edge owner.
    EXPECT_EQ(VekIUseEdgeOwner_var(view)->AppendAggregated(set.get()), S_FALSE);
    return set;
}

VekDrwUpdateObservableComp* NodesFixture::Comp(const VekBaseUnknown_var& object) {
    VekECompDrwUpdateAdapter* node = VekECompDrwUpdateAdapter::FromUnknown(Node(object).get());
    return node ? &node->GetComponent() : nullptr;
}

int NodesFixture::Cache(const VekBaseUnknown_var& object) {
    VekDrwUpdateObservableComp* comp = Comp(object);
    return comp ? comp->GetStatusCache() : -2;
}

std::vector<VekBaseUnknown*> NodesFixture::RedrawChain(const VekBaseUnknown_var& view) const {
    return {Layout()->GetImpl(), FirstSheet()->GetImpl(), view->GetImpl()};
}

}  // namespace nodes_test
