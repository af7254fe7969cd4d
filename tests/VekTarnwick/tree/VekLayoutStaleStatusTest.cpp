// A layout brought up to date once must come back up to date after any later change: an imported arc is
// aggregated by its view (it is no input of it), so only the view's node learns that it went out of date, and the
// next update of the layout must still reach the arc through the view.
#include <gtest/gtest.h>

#include <algorithm>

#include "VekEViewMoxDrwUpdateFixture.h"
#include "VekISketch.h"
#include "VekSheetMoxCreationToolbox.h"

using namespace nodes_test;

namespace {

class StaleLayoutTest : public NodesFixture {
protected:
    // A view of type 2 on the sheet (the first sheet when none is given), with an arc of the edge plane imported
    // into its sketch.
    struct ViewWithArc {
        VekISpecObject_var view;
        VekISpecObject_var arc;
    };
    ViewWithArc AddViewWithArc(const VekISheet_var& sheet = nullptr) {
        VekISpecObject_var view;
        if (!sheet) {
            view = AddView(2);
        } else {
            view = PlaceViewOn(sheet.get(), 2);
            EXPECT_EQ(VekISketch_var(view)->AttachToPlane(plane_.get()), S_OK);
        }
        VekISpecObject_var arc = ImportArc(view, edgePlane_);
        EXPECT_TRUE(arc);
        return {view, arc};
    }
    VekISheet_var AddSheet() {
        VekISheet_var sheet;
        EXPECT_EQ(VekSheetMoxCreationToolbox::CreateSheetMox(Layout().get(), "A3", IID_VekISheet,
                                                             VekOut<VekBaseUnknown>(sheet)),
                  S_OK);
        return sheet;
    }
    HRESULT UpdateLayout() { return VekISpecObject_var(Layout())->Update(); }
    // Every node of the tree: the layout, each sheet, each view of each sheet.
    std::vector<VekBaseUnknown_var> TreeNodes() const {
        std::vector<VekBaseUnknown_var> nodes{VekBaseUnknown_var(Layout()->GetImpl())};
        for (const VekBaseUnknown_var& sheet : Layout()->GetSheetList()) {
            nodes.push_back(sheet);
            for (const VekBaseUnknown_var& view : VekISheet_var(sheet)->GetViewList()) nodes.push_back(view);
        }
        return nodes;
    }
    // The nodes whose status is not 1, by position in TreeNodes (empty when every node is up to date).
    std::vector<int> StaleNodes() const {
        std::vector<int> stale;
        const std::vector<VekBaseUnknown_var> nodes = TreeNodes();
        for (std::size_t i = 0; i < nodes.size(); ++i)
            if (!Node(nodes[i])->IsUpToDate()) stale.push_back(static_cast<int>(i));
        return stale;
    }
    static int RedrawsOf(const VekBaseUnknown_var& object) {
        const std::vector<VekBaseUnknown*> all = RedrawnObjects();
        return static_cast<int>(std::count(all.begin(), all.end(), object->GetImpl()));
    }
};

TEST_F(StaleLayoutTest, ASecondLayoutUpdateBringsBackAnArcMovedAfterTheFirst) {
    const ViewWithArc made = AddViewWithArc();
    ASSERT_EQ(UpdateLayout(), S_OK);
    ASSERT_TRUE(made.arc->IsUpToDate());
    ASSERT_TRUE(StaleNodes().empty());

    MovePlane(edgePlane_, 3.0);
    ASSERT_FALSE(made.arc->IsUpToDate());
    EXPECT_EQ(Cache(made.view), 0);
    EXPECT_EQ(Cache(FirstSheet()), 0);
    EXPECT_EQ(Cache(Layout()), 0);

    ClearRecords();
    EXPECT_EQ(UpdateLayout(), S_OK);
    EXPECT_TRUE(made.arc->IsUpToDate());
    EXPECT_EQ(Cache(made.view), 1);
    EXPECT_EQ(Cache(FirstSheet()), 1);
    EXPECT_EQ(Cache(Layout()), 1);
    EXPECT_TRUE(StaleNodes().empty());
    EXPECT_EQ(RedrawnObjects(), RedrawChain(made.view));
    EXPECT_EQ(LogSize(), 0u);

    // And again: the first repair leaves nothing behind that would stop the next one.
    MovePlane(edgePlane_, 4.0);
    EXPECT_EQ(Cache(Layout()), 0);
    EXPECT_EQ(UpdateLayout(), S_OK);
    EXPECT_TRUE(made.arc->IsUpToDate());
    EXPECT_TRUE(StaleNodes().empty());
}

TEST_F(StaleLayoutTest, TwoViewsOnTwoSheetsComeBackInOneFullPass) {
    const ViewWithArc first = AddViewWithArc();
    const VekISheet_var second = AddSheet();
    ASSERT_TRUE(second);
    const ViewWithArc other = AddViewWithArc(second);
    ASSERT_EQ(UpdateLayout(), S_OK);
    ASSERT_TRUE(first.arc->IsUpToDate());
    ASSERT_TRUE(other.arc->IsUpToDate());
    ASSERT_TRUE(StaleNodes().empty());

    MovePlane(edgePlane_, 3.0);
    EXPECT_EQ(Cache(first.view), 0);
    EXPECT_EQ(Cache(other.view), 0);
    EXPECT_EQ(Cache(FirstSheet()), 0);
    EXPECT_EQ(Cache(second), 0);
    EXPECT_EQ(Cache(Layout()), 0);

    ClearRecords();
    EXPECT_EQ(UpdateLayout(), S_OK);
    EXPECT_TRUE(first.arc->IsUpToDate());
    EXPECT_TRUE(other.arc->IsUpToDate());
    EXPECT_TRUE(StaleNodes().empty());
    // One full pass: each node that changed asks for its redraw once, and no other node does.
    EXPECT_EQ(RedrawnObjects().size(), 5u);
    const std::vector<VekBaseUnknown_var> changed{Layout()->GetImpl(), FirstSheet()->GetImpl(), second->GetImpl(),
                                                  first.view->GetImpl(), other.view->GetImpl()};
    for (const VekBaseUnknown_var& node : changed) EXPECT_EQ(RedrawsOf(node), 1) << Name(node.get());
    EXPECT_EQ(LogSize(), 0u);
}

}  // namespace
