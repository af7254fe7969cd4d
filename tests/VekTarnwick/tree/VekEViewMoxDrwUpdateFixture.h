// The test layout for the tests of the drawing-update nodes of the tree: views placed on its first sheet following
// a plane of the part, use-edges (given to the view's own use-edge owner) and imported arcs in a view's sketch
// following another.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekECompDrwUpdateAdapter.h"
#include "VekExtension.h"
#include "VekI2DElementFactory.h"
#include "VekIDrwUpdateObservable.h"
#include "VekISpecObject.h"
#include "VekIUseEdgeOwner.h"
#include "VekTestLayout.h"

namespace nodes_test {

class NodesFixture : public ::testing::Test, public VekTestLayout {
protected:
    void SetUp() override;
    void TearDown() override;

    // A view of the type in the first sheet, its sketch support following plane_, up to date; the log and the
    // recorders are cleared afterwards.
    VekISpecObject_var AddView(int viewType);
    // A use-edge set of the kind in the view's sketch, following edgePlane_, in the view's use-edge owner.
    VekISpecObject_var AddUseEdge(const VekISpecObject_var& view, VekUseEdgeKind kind);

    static VekIDrwUpdateObservable_var Node(const VekBaseUnknown_var& object) { return object.get(); }
    static VekDrwUpdateObservableComp* Comp(const VekBaseUnknown_var& object);
    // The node's raw cache: -1, 0 or 1; -2 when the object is no composite node.
    static int Cache(const VekBaseUnknown_var& object);
    // The order in which a change of a view reaches the host's redraw: every node asks for its own redraw once the
    // nodes that depend on it were told, so the layout comes first and the view last.
    std::vector<VekBaseUnknown*> RedrawChain(const VekBaseUnknown_var& view) const;

    // The plane the views' sketch supports follow, and the one imported geometry follows.
    VekISpecObject_var plane_;
    VekISpecObject_var edgePlane_;
};

}  // namespace nodes_test
