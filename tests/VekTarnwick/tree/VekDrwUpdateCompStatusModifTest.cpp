/*
 * Checks how undo and redo bring back the cached update status of drawing nodes, where -1 is
 * unknown, 0 out of date and 1 up to date. Each change inside a transaction leaves a record;
 * replaying it puts the old or new value in the cache and leaves at most one callback per node
 * waiting for the end-of-undo notification. When that arrives, an unknown status is computed again
 * and the listeners hear the result once. The later tests drive the records by hand to cover a
 * missing component, a destroyed one and an owner without a document.
 */
#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekContainer.h"
#include "VekDrwUpdateCompStatusModif.h"
#include "VekDrwUpdateTestNodes.h"
#include "VekILinkableObject.h"
#include "VekOsmSUHandler.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"

using namespace drwupd_test;

namespace {

// Tests compare the whole State text, for example "L=0 N=0 redraws: N heard:", so an extra redraw
// or event fails them as surely as a wrong cache.
class DrwUpdateUndoTest : public DrwUpdateFixture {
protected:
    // Everything a test of undo or redo looks at: every node's cache, the redraws and what the probes heard.
    std::string State(const std::vector<VekISpecObject_var>& nodes) const {
        std::string s;
        for (const auto& n : nodes) s += Name(n.get(), "?") + "=" + std::to_string(CacheOf(n.get())) + " ";
        s += "redraws:";
        for (const std::string& r : Redraws()) s += " " + r;
        s += " heard:";
        for (const std::string& j : journal_) s += " [" + j + "]";
        return s;
    }
    // Drops what was observed but leaves the caches as they are, so the next State shows only the
    // effects of the following step.
    void Forget() {
        journal_.clear();
        VekRedrawRecorder::Instance().Clear();
    }
};

// Reads the caches when the document's end-of-undo notification starts, before the nodes' own callbacks run.
struct EndOfUndoProbe {
    // Its order is the order of the printed caches.
    std::vector<VekISpecObject_var> nodes;
    VekCallbackManager* callbacks = nullptr;
    // One entry per notification, so comparing with a list of one text also proves that the
    // notification came once.
    std::vector<std::string> seen;
};

void ReadCaches(const std::string& eventName, void*, VekBaseUnknown*, void* client, VekCallbackHandle) {
    // The manager hands back the raw address given at registration, so the probe must stay alive
    // until its callback is removed or no more notifications can come.
    auto* probe = static_cast<EndOfUndoProbe*>(client);
    std::string s;
    for (const auto& n : probe->nodes)
        s += VekTestPart::Name(n.get(), "?") + "=" + std::to_string(CacheOf(n.get())) + " ";
    // The probe's own callback is part of this count: 3 means the probe and two waiting nodes.
    s += "callbacks=" + std::to_string(probe->callbacks->CountCallbacks(eventName));
    probe->seen.push_back(s);
}

TEST_F(DrwUpdateUndoTest, ChangeOutsideATransactionDispatchesButCannotBeUndone) {
    VekISpecObject_var leaf = MakeLeaf("L", true);
    VekISpecObject_var node = MakeNode("N", {leaf});
    // The first question computes the status and fills the cache. Without it the node would still
    // be at -1, and the change below would not start from a known value.
    ASSERT_TRUE(Observable(node)->IsUpToDate());

    Leaf(leaf)->Set(false);
    EXPECT_EQ(State({leaf, node}), "L=0 N=0 redraws: N heard:");
    EXPECT_EQ(VekSpecObjServices::GetUndoCount(Doc()), 0);
    // S_FALSE says that there was nothing to undo; the unchanged State after it shows that nobody
    // was told anything either.
    EXPECT_EQ(VekSpecObjServices::Undo(Doc()), S_FALSE);
    EXPECT_EQ(State({leaf, node}), "L=0 N=0 redraws: N heard:");
}

TEST_F(DrwUpdateUndoTest, UndoOfAFirstStatusBringsBackUnknownThenRecomputesAndTellsListenersOnce) {
    VekISpecObject_var leaf = MakeLeaf("L", true);
    VekISpecObject_var node = MakeNode("N", {leaf});
    auto app = VekVar<TstAppProbe>::Adopt(new TstAppProbe(&journal_));

    // Opened before the first use, so that the step from unknown to 1 is itself recorded and can
    // be undone.
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(Doc()), S_OK);
    ASSERT_EQ(Observable(node)->AddApplicativeUpdateListener(app.get()), S_OK);  // first use: -1 to 1
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(Doc()), S_OK);
    // Computing a status for the first time is no change for listeners: neither a redraw nor an
    // event.
    EXPECT_EQ(State({leaf, node}), "L=1 N=1 redraws: heard:");

    EndOfUndoProbe probe{{leaf, node}, Doc()->GetCallbackManager(), {}};
    // Registered before the undo, hence ahead of the callbacks that the nodes add during the
    // replay; this is why the probe sees the caches before they are computed again.
    const auto handle = DocEvents()->AddCallback(DocEvents()->GetEndUndoRedoEventName(), &ReadCaches, &probe);
    ASSERT_NE(handle, 0u);
    ASSERT_EQ(VekSpecObjServices::Undo(Doc()), S_OK);

    // During the notification both caches are back to unknown and each node waits with one callback.
    EXPECT_EQ(probe.seen, std::vector<std::string>{"L=-1 N=-1 callbacks=3"});
    EXPECT_EQ(State({leaf, node}), "L=1 N=1 redraws: N heard: [app N 1 cache=1]");
    // The handle goes back to 0 once the callback has run, leaving the node free to wait again at
    // the next undo; the one callback still registered is the probe's.
    EXPECT_EQ(Node(node)->GetComponent().GetPendingUndoRedoCallback(), 0u);
    EXPECT_EQ(Doc()->GetCallbackManager()->CountCallbacks(DocEvents()->GetEndUndoRedoEventName()), 1);

    Forget();
    probe.seen.clear();
    ASSERT_EQ(VekSpecObjServices::Redo(Doc()), S_OK);
    // Redo re-applies 1, which the recomputation already holds: nothing waits and nobody is told.
    EXPECT_EQ(probe.seen, std::vector<std::string>{"L=1 N=1 callbacks=1"});
    EXPECT_EQ(State({leaf, node}), "L=1 N=1 redraws: heard:");
    EXPECT_EQ(DocEvents()->RemoveCallback(handle), S_OK);
}

TEST_F(DrwUpdateUndoTest, SeveralChangesOfANodeInOneTransactionWaitWithOneCallbackAndRedrawOnce) {
    VekISpecObject_var leaf = MakeLeaf("L", true);
    VekISpecObject_var node = MakeNode("N", {leaf});
    VekISpecObject_var top = MakeNode("T", {node});
    // Asking the top node computes all three, so each starts the transaction at 1.
    ASSERT_TRUE(Observable(top)->IsUpToDate());
    auto impact = VekVar<TstImpactProbe>::Adopt(new TstImpactProbe(&journal_));
    auto app = VekVar<TstAppProbe>::Adopt(new TstAppProbe(&journal_));
    ASSERT_EQ(Observable(node)->AddUpdateImpact(impact.get()), S_OK);
    ASSERT_EQ(Observable(node)->AddApplicativeUpdateListener(app.get()), S_OK);

    ASSERT_EQ(VekSpecObjServices::OpenTransaction(Doc()), S_OK);
    // Each node goes from 1 to 0, to 1 and to 0 again. An undo that restored only the last step
    // would also end at 1, so the callback count and the single redraw are what show the grouping.
    Leaf(leaf)->Set(false);
    Leaf(leaf)->Set(true);
    Leaf(leaf)->Set(false);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(Doc()), S_OK);
    EXPECT_EQ(CacheOf(node.get()), 0);
    // The changes made going forward had their own redraws and events, which must not mix with
    // those of the undo.
    Forget();

    EndOfUndoProbe probe{{leaf, node, top}, Doc()->GetCallbackManager(), {}};
    const auto handle = DocEvents()->AddCallback(DocEvents()->GetEndUndoRedoEventName(), &ReadCaches, &probe);
    ASSERT_EQ(VekSpecObjServices::Undo(Doc()), S_OK);

    // Three records per node, one callback each; every cache holds its value before the transaction; the
    // impacts heard nothing, the redraw listeners once each (the leaf has none), in the order the callbacks were
    // registered by the replay: the last record first.
    EXPECT_EQ(probe.seen, std::vector<std::string>{"L=1 N=1 T=1 callbacks=4"});
    EXPECT_EQ(State({leaf, node, top}), "L=1 N=1 T=1 redraws: T N heard: [app N 1 cache=1]");
    EXPECT_TRUE(VekISpecObject_var(leaf)->IsUpToDate());

    Forget();
    probe.seen.clear();
    ASSERT_EQ(VekSpecObjServices::Redo(Doc()), S_OK);
    EXPECT_EQ(probe.seen, std::vector<std::string>{"L=0 N=0 T=0 callbacks=4"});
    // Redo replays the records forwards, so N registers before T and the redraws come in the
    // opposite order to the undo.
    EXPECT_EQ(State({leaf, node, top}), "L=0 N=0 T=0 redraws: N T heard: [app N 0 cache=0]");
    EXPECT_FALSE(VekISpecObject_var(leaf)->IsUpToDate());
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
    EXPECT_EQ(DocEvents()->RemoveCallback(handle), S_OK);
}

// A record's host interface is a new forwarder per query, with the host's three answers.
TEST_F(DrwUpdateUndoTest, RecordAnswersItsHostInterfaceThroughANewForwarderPerQuery) {
    VekISpecObject_var node = MakeNode("N");
    ASSERT_TRUE(Observable(node)->IsUpToDate());
    // Built by hand and never given to a transaction, so its answers can be checked without a
    // replay.
    auto record =
        VekVar<VekDrwUpdateCompStatusModif>::Adopt(new VekDrwUpdateCompStatusModif(&Node(node)->GetComponent(), -1, 1));
    EXPECT_EQ(record->GetOldStatus(), -1);
    EXPECT_EQ(record->GetNewStatus(), 1);
    EXPECT_TRUE(VekIsEqual(record->GetComponent().get(), &Node(node)->GetComponent()));

    VekISpecModification_var first(static_cast<VekBaseObject*>(record.get()));
    VekISpecModification_var second(static_cast<VekBaseObject*>(record.get()));
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Two queries give two addresses, yet VekIsEqual finds the same object behind them: compare
    // records with it and not by pointer.
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(VekIsEqual(first.get(), second.get()));

    // Any address other than null will do, as it is never dereferenced; it lets the next check see
    // that the failing call still cleared its output.
    VekBaseUnknown* shared = reinterpret_cast<VekBaseUnknown*>(&shared);
    EXPECT_EQ(first->GetSharedRecord(&shared), E_FAIL);
    EXPECT_EQ(shared, nullptr);
    EXPECT_EQ(first->GetSharedRecord(nullptr), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    // Starts at a value other than the expected 1, so the check proves that the call wrote it.
    int scope = 0;
    EXPECT_EQ(first->GetRecordScope(&scope), S_OK);
    EXPECT_EQ(scope, 1);
    EXPECT_EQ(first->Compact(), E_FAIL);
}

TEST_F(DrwUpdateUndoTest, RecordWithoutComponentRestoresNothing) {
    auto empty = VekVar<VekDrwUpdateCompStatusModif>::Adopt(new VekDrwUpdateCompStatusModif(nullptr, 0, 1));
    // The missing component is reported once on construction, and the record can still be used.
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    EXPECT_FALSE(empty->GetComponent());
    empty->UndoModification();
    empty->RedoModification();
    // One entry for the undo and one for the redo; neither call goes any further.
    EXPECT_EQ(LogCount("", "no component to restore"), 2);

    // A record that outlives its node: the weak reference is empty by then.
    VekVar<VekDrwUpdateCompStatusModif> orphan;
    {
        // A document of its own, so the node can be destroyed by closing it while the fixture's
        // document stays open.
        auto doc = VekDocument::Create("Part");
        VekContainer* container = doc->FindContainer(VekDocument::PartContainerType);
        VekISpecObject_var node;
        ASSERT_EQ(VekOsmSUHandler(NodeType, "", "DrwUpdTest.feat")
                      .Instanciate(node, static_cast<VekIContainer*>(container), "gone"),
                  S_OK);
        orphan = VekVar<VekDrwUpdateCompStatusModif>::Adopt(
            new VekDrwUpdateCompStatusModif(&Node(node)->GetComponent(), 0, 1));
        // The test's own reference goes before the close; the record holds only a weak one and
        // cannot keep the node alive.
        node = nullptr;
        doc->Close();
    }
    orphan->UndoModification();
    // The log was not emptied in between: the two entries from before plus this one.
    EXPECT_EQ(LogCount("", "no component to restore"), 3);
}

// An owner that lives in the document without being a feature, whose component the test can destroy.
class TstDocOwner : public VekImplements<VekBaseObject, VekILinkableObject> {
public:
    explicit TstDocOwner(VekDocument* doc) : doc_(doc) {}
    // Gives the component its way to the callback manager; the last test passes null here to cut
    // that way off.
    VekDocument* GetDocument() override { return doc_; }
    VekContainer* GetContainer() override { return nullptr; }
    std::uint64_t GetIdentifier() override { return 0; }
    VekBaseUnknown* Unk() { return static_cast<VekBaseObject*>(this); }
    // Held by value, so it is destroyed together with the owner, which is the moment the next test
    // is about.
    VekDrwUpdateObservableComp component;

private:
    // Borrowed: the document must outlive the owner.
    VekDocument* doc_;
};

TEST_F(DrwUpdateUndoTest, ComponentDestroyedWhileWaitingForTheEndOfUndoWithdrawsItsCallback) {
    const std::string endName = DocEvents()->GetEndUndoRedoEventName();
    VekVar<VekDrwUpdateCompStatusModif> record;
    {
        auto owner = VekVar<TstDocOwner>::Adopt(new TstDocOwner(Doc()));
        ASSERT_EQ(owner->component.InitDrwUpdateComponent(owner->Unk()), S_OK);
        record = VekVar<VekDrwUpdateCompStatusModif>::Adopt(new VekDrwUpdateCompStatusModif(&owner->component, 0, 1));
        // Called outside a real undo, so no notification follows and the callback stays waiting
        // until the owner goes.
        record->UndoModification();
        EXPECT_EQ(owner->component.GetStatusCache(), 0);
        EXPECT_NE(owner->component.GetPendingUndoRedoCallback(), 0u);
        EXPECT_EQ(Doc()->GetCallbackManager()->CountCallbacks(endName), 1);
    }
    // Destroying the owner took the callback with it, although the record is still alive. A
    // callback left behind would be run on a component that no longer exists.
    EXPECT_EQ(Doc()->GetCallbackManager()->CountCallbacks(endName), 0);
    // The result 0 confirms that a notification sent now reaches nobody.
    EXPECT_EQ(Doc()->GetCallbackManager()->DispatchCallbacks(endName, nullptr, static_cast<VekBaseObject*>(Doc())), 0);
}

TEST_F(DrwUpdateUndoTest, RestoreWithoutDocumentLeavesTheCacheAlone) {
    auto owner = VekVar<TstDocOwner>::Adopt(new TstDocOwner(nullptr));
    ASSERT_EQ(owner->component.InitDrwUpdateComponent(owner->Unk()), S_OK);
    auto record = VekVar<VekDrwUpdateCompStatusModif>::Adopt(new VekDrwUpdateCompStatusModif(&owner->component, 0, 1));
    record->UndoModification();
    // The record would have restored 0. With no document there is no end of undo to wait for, so
    // the restore stops before touching the cache, which stays unknown and is not left with a
    // value that no callback would follow up.
    EXPECT_EQ(owner->component.GetStatusCache(), -1);
    EXPECT_EQ(owner->component.GetPendingUndoRedoCallback(), 0u);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
}

}  // namespace
