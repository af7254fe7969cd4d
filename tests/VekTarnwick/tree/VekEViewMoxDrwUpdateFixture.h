// A part with its layout for the tests of the drawing-update nodes of the tree: the layout made by the layout
// creation toolbox, views made in its first sheet, a plane of the part that views follow, use-edges and imported
// arcs in a view's sketch, and a stand-in for the use-edge owner of views.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekDocument.h"
#include "VekECompDrwUpdateAdapter.h"
#include "VekExtension.h"
#include "VekIDrawing.h"
#include "VekIDrwUpdateObservable.h"
#include "VekISheet.h"
#include "VekISpecObject.h"
#include "VekIUseEdgeOwner.h"
#include "VekRedrawRecorder.h"

namespace nodes_test {

// The use-edge owner of views until the use-edge subsystem gives its own, which then takes precedence: it lists
// what was appended, in order.
class TstUseEdgeOwner : public VekImplements<VekExtension, VekIUseEdgeOwner> {
    VEK_DECLARE_CLASS(TstUseEdgeOwner)
public:
    HRESULT AppendAggregated(VekBaseUnknown* object) override;
    HRESULT RemoveAggregated(VekBaseUnknown* object) override;
    HRESULT ListAggregated(VekListValVekBaseUnknown_var& objects) override;

private:
    VekListValVekBaseUnknown_var aggregated_;
};

class NodesFixture : public ::testing::Test {
protected:
    static void SetUpTestSuite();
    void SetUp() override;
    void TearDown() override;

    // A view of the type in the first sheet, its sketch support following the part's plane, up to date; the log and
    // the redraw recorder are cleared afterwards.
    VekISpecObject_var AddView(int viewType);
    // A use-edge set of the late type in the view's sketch, given to the view's use-edge owner.
    VekISpecObject_var AddUseEdge(const VekISpecObject_var& view, const char* lateType);
    // An imported arc in the view's sketch (in the set when one is given).
    VekISpecObject_var ImportArc(const VekISpecObject_var& view, const VekISpecObject_var& set = nullptr);
    // Moves a plane of the part: what follows it goes out of date.
    static void MovePlane(const VekISpecObject_var& plane, double z);

    static VekIDrwUpdateObservable_var Node(const VekBaseUnknown_var& object) { return object.get(); }
    static VekDrwUpdateObservableComp* Comp(const VekBaseUnknown_var& object);
    // The node's raw cache: -1, 0 or 1; -2 when the object is no composite node.
    static int Cache(const VekBaseUnknown_var& object);
    // The objects whose redraw was asked since the last clear, in order (implementation objects).
    static std::vector<VekBaseUnknown*> Redraws();
    // The order in which a change of a view reaches the host's redraw: every node asks for its own redraw once the
    // nodes that depend on it were told, so the layout comes first and the view last.
    std::vector<VekBaseUnknown*> RedrawChain(const VekBaseUnknown_var& view) const;
    static void ClearRecords();
    static std::string Name(const VekBaseUnknown_var& object);
    static int Count(const char* check, const char* message) {
        return VekAssertionLog::Instance().Count(check, message);
    }

    VekVar<VekDocument> doc_;
    VekISpecObject_var part_;
    // The plane the views' sketch supports follow, and the one imported geometry follows.
    VekISpecObject_var plane_;
    VekISpecObject_var edgePlane_;
    VekIDrawing_var layout_;
    VekISheet_var sheet_;
};

}  // namespace nodes_test
