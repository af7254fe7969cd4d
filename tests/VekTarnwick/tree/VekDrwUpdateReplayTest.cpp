// Undo and redo of deletions in the drawing-update graph: the replay restores every node quietly, and once the step
// is over each changed node that still exists asks for its redraw once; a deleted node asks for nothing.
#include <gtest/gtest.h>

#include "VekDftModelToolbox.h"
#include "VekEViewMoxDrwUpdateFixture.h"
#include "VekIDocEvents.h"
#include "VekRedrawRecorder.h"
#include "VekSpecObjServices.h"

using namespace nodes_test;

namespace {

class DrwUpdateReplayTest : public NodesFixture {
protected:
    // Runs one undo or redo step and answers how many redraws were asked while it replayed: a callback registered
    // before the step runs first at its end, before any node that waits for it.
    int RedrawsDuringReplay(bool undo) {
        VekIDocEvents_var events = DocEvents();
        int during = -1;
        auto watch = [](const std::string&, void*, VekBaseUnknown*, void* data, VekCallbackHandle) {
            *static_cast<int*>(data) = static_cast<int>(VekRedrawRecorder::Instance().TotalCount());
        };
        const VekCallbackHandle handle = events->AddCallback(events->GetEndUndoRedoEventName(), watch, &during);
        EXPECT_NE(handle, 0u);
        ClearRecords();
        EXPECT_EQ(undo ? Undo() : Redo(), S_OK);
        (void)events->RemoveCallback(handle);
        return during;
    }
    void DeleteInATransaction(const VekISpecObject_var& feature) {
        ASSERT_EQ(Open(), S_OK);
        ASSERT_EQ(VekDftModelToolbox::DeleteSpec(feature.get()), S_OK);
        ASSERT_EQ(Commit(), S_OK);
    }
    static int Requests() { return static_cast<int>(VekRedrawRecorder::Instance().TotalCount()); }
    static int RedrawsOf(const VekBaseUnknown_var& object) {
        return VekRedrawRecorder::Instance().CountFor(object.get());
    }
    int WaitingForTheEndOfAStep() {
        return Doc()->GetCallbackManager()->CountCallbacks(Doc()->GetEndUndoRedoEventName());
    }
    bool NoPendingCallback(const VekBaseUnknown_var& node) {
        return Comp(node) == nullptr || Comp(node)->GetPendingUndoRedoCallback() == 0u;
    }

    // The view is out of date when the deletion runs in a transaction of its own; undo, redo and undo again.
    void DeleteThenReplay(const VekISpecObject_var& view, const VekISpecObject_var& deleted) {
        const bool viewGoes = VekIsEqual(view.get(), deleted.get());
        ASSERT_EQ(Cache(view), 0);
        ASSERT_EQ(Cache(FirstSheet()), 0);
        ASSERT_EQ(Cache(Layout()), 0);
        DeleteInATransaction(deleted);
        EXPECT_EQ(Cache(FirstSheet()), 1);
        EXPECT_EQ(Cache(Layout()), 1);

        // Undo: everything comes back out of date; each node is told once, after the step.
        EXPECT_EQ(RedrawsDuringReplay(true), 0);
        EXPECT_FALSE(deleted->IsNull());
        EXPECT_EQ(Cache(view), 0);
        EXPECT_EQ(Cache(FirstSheet()), 0);
        EXPECT_EQ(Cache(Layout()), 0);
        EXPECT_EQ(Requests(), 3);
        for (VekBaseUnknown* node : RedrawChain(view)) EXPECT_EQ(RedrawsOf(node), 1);

        // Redo: the deletion again; what is deleted is told nothing.
        EXPECT_EQ(RedrawsDuringReplay(false), 0);
        EXPECT_TRUE(deleted->IsNull());
        EXPECT_EQ(Cache(FirstSheet()), 1);
        EXPECT_EQ(Cache(Layout()), 1);
        // After a redo the nodes are told in the order they changed: the view first.
        std::vector<VekBaseUnknown*> told{FirstSheet()->GetImpl(), Layout()->GetImpl()};
        if (!viewGoes) told.insert(told.begin(), view->GetImpl());
        EXPECT_EQ(RedrawnObjects(), told);
        EXPECT_EQ(RedrawsOf(view), viewGoes ? 0 : 1);
        for (const VekBaseUnknown_var& node : {VekBaseUnknown_var(Layout().get()),
                                               VekBaseUnknown_var(FirstSheet().get()), VekBaseUnknown_var(view.get())})
            EXPECT_TRUE(NoPendingCallback(node));
        EXPECT_EQ(WaitingForTheEndOfAStep(), 0);

        // And once more back.
        EXPECT_EQ(RedrawsDuringReplay(true), 0);
        EXPECT_EQ(Requests(), 3);
        EXPECT_EQ(Cache(Layout()), 0);
    }
};

TEST_F(DrwUpdateReplayTest, DeletionOfAnOutOfDateArc) {
    VekISpecObject_var view = AddView(2);
    ASSERT_TRUE(Node(Layout())->IsUpToDate());
    VekISpecObject_var arc = ImportArc(view, edgePlane_);
    ASSERT_TRUE(arc);
    ClearRecords();
    DeleteThenReplay(view, arc);
}

TEST_F(DrwUpdateReplayTest, DeletionOfAnOutOfDateView) {
    VekISpecObject_var view = AddView(2);
    ASSERT_TRUE(Node(Layout())->IsUpToDate());
    ASSERT_TRUE(ImportArc(view, edgePlane_));
    ClearRecords();
    DeleteThenReplay(view, view);
}

TEST_F(DrwUpdateReplayTest, DeletionOfAViewAfterItsPlaneMoved) {
    VekISpecObject_var view = AddView(2);
    ASSERT_TRUE(Node(Layout())->IsUpToDate());
    ASSERT_EQ(MovePlane(plane_, 6.0), S_OK);
    ClearRecords();
    DeleteThenReplay(view, view);
}

// An abort replays its records like an undo, and ends like one: the nodes it restored ask for their redraw then, and
// nothing waits for a later step.
TEST_F(DrwUpdateReplayTest, AnAbortedTransactionEndsLikeAnUndo) {
    VekISpecObject_var view = AddView(2);
    ASSERT_TRUE(Node(Layout())->IsUpToDate());
    ASSERT_EQ(Open(), S_OK);
    ASSERT_EQ(MovePlane(plane_, 8.0), S_OK);
    ASSERT_EQ(Cache(view), 0);
    ASSERT_EQ(Cache(Layout()), 0);
    ClearRecords();

    ASSERT_EQ(Abort(), S_OK);
    EXPECT_EQ(Cache(view), 1);
    EXPECT_EQ(Cache(FirstSheet()), 1);
    EXPECT_EQ(Cache(Layout()), 1);
    // Told in the reverse order of their change, as after an undo.
    EXPECT_EQ(RedrawnObjects(), RedrawChain(view));
    // No node still waits for the end of a step.
    EXPECT_EQ(WaitingForTheEndOfAStep(), 0);

    // A later step that changes no status tells nobody when it is undone.
    ASSERT_EQ(Open(), S_OK);
    ASSERT_EQ(FirstSheet()->SetComment("later"), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    ClearRecords();
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_TRUE(RedrawnObjects().empty());
    EXPECT_EQ(Cache(Layout()), 1);
}

}  // namespace
