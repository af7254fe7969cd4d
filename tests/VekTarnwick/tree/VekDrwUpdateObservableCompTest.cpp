/*
 * Exercises the drawing-update component through small trees of test nodes: how a status is
 * computed, cached, passed on to dependents, and kept right through deletion, undo and redo. The
 * first IsUpToDate() on a node wires it to its dependencies and fills its cache, so the tests ask
 * once before they change a leaf. From then on a change climbs from the leaf: each node stores its
 * new status, tells its impacts, then its applicative listeners, which include its redraw. The
 * probes' journal, the redraw recorder and the assertion log add up over a test, so a test that
 * checks several phases clears them in between. A bare owner object covers initialisation, missing
 * interfaces and component states.
 */
#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekDrwUpdateObservableComp.h"
#include "VekDrwUpdateTestNodes.h"
#include "VekILinkableObject.h"
#include "VekSpecObjServices.h"
#include "VekSpecTransaction.h"

using namespace drwupd_test;

namespace {

// Looked up by LogCount among the recorded assertions, so it must match the text the component
// logs when it refuses a nested dispatch.
constexpr const char* CycleMessage = "Cycle in dispatching drw update status";

class DrwUpdateComponentTest : public DrwUpdateFixture {
protected:
    // Tests attach their probes after the first query, so the journal holds only what later
    // changes announce. The check is an EXPECT because GoogleTest's fatal ASSERT macros cannot be
    // used in a function that returns a value.
    VekVar<TstImpactProbe> ImpactProbe(const VekISpecObject_var& node) {
        auto probe = VekVar<TstImpactProbe>::Adopt(new TstImpactProbe(&journal_));
        EXPECT_EQ(Observable(node)->AddUpdateImpact(probe.get()), S_OK);
        return probe;
    }
    VekVar<TstAppProbe> AppProbe(const VekISpecObject_var& node) {
        auto probe = VekVar<TstAppProbe>::Adopt(new TstAppProbe(&journal_));
        EXPECT_EQ(Observable(node)->AddApplicativeUpdateListener(probe.get()), S_OK);
        return probe;
    }
};

TEST_F(DrwUpdateComponentTest, FirstQueryComputesCachesAndAnnouncesNothing) {
    VekISpecObject_var leaf = MakeLeaf("L", false);
    VekISpecObject_var node = MakeNode("N", {leaf});
    ASSERT_EQ(VekSpecObjServices::OpenTransaction(Doc()), S_OK);
    VekSpecTransaction* tx = VekSpecObjServices::GetCurrentTransaction(node.get());
    // Counted once both nodes exist and the transaction is open, so that the difference taken
    // below comes from the query alone.
    const int recordsBefore = tx->GetRecordCount();

    EXPECT_FALSE(Observable(node)->IsUpToDate());

    TstNode* n = Node(node);
    EXPECT_EQ(n->GetComponent().GetStatusCache(), 0);
    EXPECT_EQ(Leaf(leaf)->GetComponent().GetStatusCache(), 0);
    EXPECT_EQ(n->dependencyCalls, 1);
    EXPECT_EQ(n->GetComponent().GetDependencyCount(), 1);
    EXPECT_EQ(Leaf(leaf)->GetComponent().GetImpactCount(), 1);
    EXPECT_EQ(n->GetComponent().GetApplicativeListenerCount(), 1);  // its own redraw listener
    EXPECT_TRUE(Redraws().empty());
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
    // Both first statuses are recorded (-1 to 0), though nobody heard of them.
    EXPECT_EQ(tx->GetRecordCount() - recordsBefore, 2);

    // Later queries answer from the cache and do not wire the node again.
    const int leafQueries = Leaf(leaf)->queries;
    // The leaf's question counter is the evidence here: had N computed its status again, the leaf
    // would have been asked once more.
    EXPECT_FALSE(Observable(node)->IsUpToDate());
    EXPECT_EQ(Leaf(leaf)->queries, leafQueries);
    EXPECT_EQ(n->dependencyCalls, 1);
    EXPECT_EQ(VekSpecObjServices::CommitTransaction(Doc()), S_OK);
}

// The status of a node from its dependencies, and which dependencies were asked.
struct StatusCase {
    // Also becomes the suffix of the generated test's name, so it must be unique and free of
    // spaces and punctuation.
    const char* name;
    std::vector<bool> leaves;
    bool expected;
    std::vector<int> asked;  // per leaf, the questions of the node's first computation
};

// The parameter comes in through WithParamInterface because the fixture already is a GoogleTest
// test class; TestWithParam would bring in a second Test base.
class DrwUpdateStatusTest : public DrwUpdateFixture, public ::testing::WithParamInterface<StatusCase> {};

// The node walks its dependencies in the order given and stops at the first that is out of date.
// With {true, false, true} it asks L0, then L1, and answers false without asking L2, hence the
// counts {1, 1, 0}.
TEST_P(DrwUpdateStatusTest, UpToDateWhenEveryDependencyIsAndStopsAtTheFirstThatIsNot) {
    const StatusCase& c = GetParam();
    std::vector<VekISpecObject_var> leaves;
    for (std::size_t i = 0; i < c.leaves.size(); ++i)
        leaves.push_back(MakeLeaf(("L" + std::to_string(i)).c_str(), c.leaves[i]));
    VekISpecObject_var node = MakeNode("N", leaves);

    EXPECT_EQ(Observable(node)->IsUpToDate(), c.expected);
    EXPECT_EQ(Node(node)->GetComponent().GetStatusCache(), c.expected ? 1 : 0);
    std::vector<int> asked;
    for (const auto& l : leaves) asked.push_back(Leaf(l)->queries);
    EXPECT_EQ(asked, c.asked);
    EXPECT_TRUE(Redraws().empty());
}

// A node with no dependency has nothing that could be out of date and answers true. Answering true
// otherwise takes a question to each leaf, which is why allUpToDate expects {1, 1, 1}.
INSTANTIATE_TEST_SUITE_P(Dependencies, DrwUpdateStatusTest,
                         ::testing::Values(StatusCase{"none", {}, true, {}},
                                           StatusCase{"allUpToDate", {true, true, true}, true, {1, 1, 1}},
                                           StatusCase{"middleOutOfDate", {true, false, true}, false, {1, 1, 0}},
                                           StatusCase{"firstOutOfDate", {false, true}, false, {1, 0}}),
                         [](const ::testing::TestParamInfo<StatusCase>& info) { return std::string(info.param.name); });

TEST_F(DrwUpdateComponentTest, UnchangedStatusSendsNothing) {
    VekISpecObject_var a = MakeLeaf("A", true);
    VekISpecObject_var b = MakeLeaf("B", false);
    VekISpecObject_var node = MakeNode("N", {a, b});
    ASSERT_FALSE(Observable(node)->IsUpToDate());
    auto impact = ImpactProbe(node);
    auto app = AppProbe(node);

    // B's event says "up to date" but A went out of date meanwhile: N re-asks both and stays out of date.
    Leaf(a)->Set(false);
    Leaf(b)->Set(true);
    // The event is also handed to N directly. Its argument, 1, speaks for B only and must not be
    // taken over as N's own status: with A at 0, N stays at 0 and neither probe hears anything.
    VekIDrwUpdateListener_var(node.get())->OnDrwUpdateEvent(b.get(), 1);

    EXPECT_EQ(Node(node)->GetComponent().GetStatusCache(), 0);
    EXPECT_TRUE(journal_.empty());
    EXPECT_TRUE(Redraws().empty());
}

TEST_F(DrwUpdateComponentTest, ImpactsAreToldBeforeApplicativeListenersAndAfterTheCacheHoldsTheNewValue) {
    VekISpecObject_var leaf = MakeLeaf("L", true);
    VekISpecObject_var node = MakeNode("N", {leaf});
    // This query is needed before the change: it links N to the leaf and gives N a known status of
    // 1 to depart from.
    ASSERT_TRUE(Observable(node)->IsUpToDate());
    auto impact = ImpactProbe(node);
    auto app = AppProbe(node);

    Leaf(leaf)->Set(false);

    // Each line ends with the cache as the probe read it while being told. Had the node announced
    // before storing, the lines would end in cache=1, the value before the change.
    EXPECT_EQ(journal_, (Journal{"impact N 0 cache=0", "app N 0 cache=0"}));
    EXPECT_EQ(Redraws(), std::vector<std::string>{"N"});
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());

    journal_.clear();
    Leaf(leaf)->Set(true);
    EXPECT_EQ(journal_, (Journal{"impact N 1 cache=1", "app N 1 cache=1"}));
    // Only the journal was cleared, so the redraw of the first change is still in the list,
    // followed by that of the second.
    EXPECT_EQ(Redraws(), (std::vector<std::string>{"N", "N"}));
}

TEST_F(DrwUpdateComponentTest, ChangeOfALeafReachesViewSheetAndLayoutEachRedrawnAfterItsImpacts) {
    VekISpecObject_var leaf = MakeLeaf("L", true);
    VekISpecObject_var view = MakeNode("V", {leaf});
    VekISpecObject_var other = MakeNode("W");
    VekISpecObject_var sheet = MakeNode("S", {view, other});
    VekISpecObject_var layout = MakeNode("LAY", {sheet});
    ASSERT_TRUE(Observable(layout)->IsUpToDate());

    Leaf(leaf)->Set(false);

    // The order follows from nested calls. V stores 0 and tells S, S stores 0 and tells LAY, and
    // LAY, having no impact, is redrawn first; then the calls return and S and V ask for theirs. W
    // lies beside the path and keeps its status.
    EXPECT_EQ(Redraws(), (std::vector<std::string>{"LAY", "S", "V"}));
    EXPECT_EQ(CacheOf(view.get()), 0);
    EXPECT_EQ(CacheOf(other.get()), 1);
    EXPECT_EQ(CacheOf(sheet.get()), 0);
    EXPECT_EQ(CacheOf(layout.get()), 0);
}

TEST_F(DrwUpdateComponentTest, CycleIsRefusedAtTheSecondDispatchWhileTheCacheKeepsTheLatestValue) {
    // A depends on B and on an out-of-date leaf; B depends on A.
    VekISpecObject_var leaf = MakeLeaf("L", false);
    VekISpecObject_var a = MakeNode("A");
    VekISpecObject_var b = MakeNode("B", {a});
    // A and B need each other, so A's list can be filled only once B exists. It has to be set
    // before the first query, which is when A declares its dependencies.
    Node(a)->initial = {VekBaseUnknown_WR(b.get()), VekBaseUnknown_WR(leaf.get())};
    ASSERT_FALSE(Observable(a)->IsUpToDate());
    ASSERT_FALSE(Observable(b)->IsUpToDate());
    // Drops whatever the first queries around the loop left behind, so the counts below belong to
    // the forced change alone.
    VekAssertionLog::Instance().Clear();
    VekRedrawRecorder::Instance().Clear();

    // A is forced up to date: B follows and tells A, whose recomputation brings A back out of date; that second
    // dispatch of A, to its impacts and to its redraw listener, comes while A is still telling B.
    Node(a)->GetComponent().SetStatusCache(1, 1);

    EXPECT_EQ(CacheOf(a.get()), 0);
    // B computed 1 while A was forced to 1. A's fall back to 0 was stored but its dispatch was
    // refused, so B never heard of it and keeps 1.
    EXPECT_EQ(CacheOf(b.get()), 1);
    EXPECT_EQ(LogCount("", CycleMessage), 2);
    EXPECT_EQ(LogCount("BOOL IS FALSE", "could not send update event"), 1);
    EXPECT_EQ(LogCount("BOOL IS FALSE", "could not send applicative update event"), 1);
    // Both redraws belong to the first dispatch: B finishes telling its listeners inside A's loop
    // over its impacts, then A goes on to its own. The refused second dispatch adds none.
    EXPECT_EQ(Redraws(), (std::vector<std::string>{"B", "A"}));
}

TEST_F(DrwUpdateComponentTest, NodeBeingDeletedAnswersUpToDateTellsItsImpactsAndAsksForNoRedraw) {
    VekISpecObject_var leaf = MakeLeaf("L", false);
    VekISpecObject_var node = MakeNode("N", {leaf});
    ASSERT_FALSE(Observable(node)->IsUpToDate());
    auto impact = ImpactProbe(node);
    auto app = AppProbe(node);

    ASSERT_EQ(VekSpecObjServices::OpenTransaction(Doc()), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(node.get()), S_OK);
    ASSERT_EQ(VekSpecObjServices::CommitTransaction(Doc()), S_OK);

    EXPECT_TRUE(Node(node)->GetComponent().IsGarbaged());
    EXPECT_TRUE(Observable(node)->IsUpToDate());
    // The status goes from 0 to 1 because a node being deleted counts as up to date. Its
    // dependents must hear that, or they would stay out of date for a node that is gone; the
    // applicative probe hears nothing.
    EXPECT_EQ(journal_, Journal{"impact N 1 cache=1"});
    EXPECT_TRUE(Redraws().empty());

    // Undo brings the node back out of date and redraws it; redo deletes it again without a redraw.
    journal_.clear();
    ASSERT_EQ(VekSpecObjServices::Undo(Doc()), S_OK);
    EXPECT_FALSE(Node(node)->GetComponent().IsGarbaged());
    EXPECT_EQ(CacheOf(node.get()), 0);
    EXPECT_EQ(CacheOf(leaf.get()), 0);
    EXPECT_EQ(Redraws(), std::vector<std::string>{"N"});
    // The replay puts the cache back without telling the impact probe. Only the applicative
    // listeners are told, and the pending callback checked next is back to 0 once that is done.
    EXPECT_EQ(journal_, Journal{"app N 0 cache=0"});
    EXPECT_EQ(Node(node)->GetComponent().GetPendingUndoRedoCallback(), 0u);

    journal_.clear();
    VekRedrawRecorder::Instance().Clear();
    ASSERT_EQ(VekSpecObjServices::Redo(Doc()), S_OK);
    EXPECT_TRUE(Node(node)->GetComponent().IsGarbaged());
    EXPECT_EQ(CacheOf(node.get()), 1);
    EXPECT_EQ(CacheOf(leaf.get()), 0);
    EXPECT_TRUE(Redraws().empty());
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // test: impact lines may be present after the redo, applicative ones may not.
    for (const std::string& line : journal_) EXPECT_EQ(line.rfind("app ", 0), std::string::npos) << line;
}

// A node made in a transaction whose status was first known outside it (or never) is deleted by the undo, which
// forces it up to date without a record; the redo brings it back with the status it had, not the forced one.
TEST_F(DrwUpdateComponentTest, NodeRevivedByRedoGetsBackTheStatusItHadWhenUndoDeletedIt) {
    for (const bool askedBeforeUndo : {true, false}) {
        SCOPED_TRACE(askedBeforeUndo ? "asked before the undo" : "never asked");
        VekISpecObject_var leaf = MakeLeaf("L", false);
        // Opened after the leaf is made, so the undo takes away the node alone and the leaf is
        // still there, out of date, when the redo brings the node back.
        ASSERT_EQ(VekSpecObjServices::OpenTransaction(Doc()), S_OK);
        VekISpecObject_var node = MakeNode("M", {leaf});
        ASSERT_EQ(VekSpecObjServices::CommitTransaction(Doc()), S_OK);
        if (askedBeforeUndo) {
            // Asked after the commit, so this first status is no part of the transaction that undo
            // and redo replay. In the other round the node is deleted with its status still
            // unknown.
            ASSERT_FALSE(Observable(node)->IsUpToDate());
        }

        ASSERT_EQ(VekSpecObjServices::Undo(Doc()), S_OK);
        EXPECT_TRUE(Node(node)->GetComponent().IsGarbaged());
        VekRedrawRecorder::Instance().Clear();
        ASSERT_EQ(VekSpecObjServices::Redo(Doc()), S_OK);
        EXPECT_FALSE(Node(node)->GetComponent().IsGarbaged());
        EXPECT_FALSE(Observable(node)->IsUpToDate());
        EXPECT_EQ(CacheOf(node.get()), 0);
        EXPECT_EQ(Node(node)->GetComponent().GetPendingUndoRedoCallback(), 0u);
        // Back in the tree with another status than the deleted node's: redrawn once, after the redo.
        EXPECT_EQ(Redraws(), std::vector<std::string>{"M"});
        VekRedrawRecorder::Instance().Clear();
    }
}

// A free-standing owner for the component's own checks: it lives in a document but is no feature.
class TstOwner : public VekImplements<VekBaseObject, VekILinkableObject> {
public:
    // The document pointer is neither owned nor counted here, so the document has to outlive the
    // owner.
    explicit TstOwner(VekDocument* doc) : doc_(doc) {}
    VekDocument* GetDocument() override { return doc_; }
    VekContainer* GetContainer() override { return nullptr; }
    std::uint64_t GetIdentifier() override { return 0; }
    // Converts by way of VekBaseObject each time, so the pointer given to the component is the one
    // later compared with GetOwnerObject().
    VekBaseUnknown* Unk() { return static_cast<VekBaseObject*>(this); }
    VekDrwUpdateObservableComp component;

private:
    VekDocument* doc_;
};

TEST_F(DrwUpdateComponentTest, InitialisedOnceWithItsOwner) {
    auto owner = VekVar<TstOwner>::Adopt(new TstOwner(Doc()));
    auto other = VekVar<TstOwner>::Adopt(new TstOwner(Doc()));
    VekDrwUpdateObservableComp& c = owner->component;

    // A refused null owner leaves the component uninitialised, so the call after it can still
    // succeed. Once an owner is set, giving the same one again is accepted, and giving another
    // fails and leaves the first in place.
    EXPECT_EQ(c.InitDrwUpdateComponent(nullptr), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    EXPECT_EQ(c.InitDrwUpdateComponent(owner->Unk()), S_OK);
    EXPECT_EQ(c.InitDrwUpdateComponent(owner->Unk()), S_OK);
    EXPECT_EQ(c.InitDrwUpdateComponent(other->Unk()), E_FAIL);
    // The line keeps the first 40 characters of the message.
    EXPECT_EQ(LogCount("", "trying to initialize with a different co"), 1);
    EXPECT_EQ(c.GetOwnerObject(), owner->Unk());
    EXPECT_FALSE(c.IsGarbaged());
}

TEST_F(DrwUpdateComponentTest, WithoutOwnerEveryCallIsAFailedCheckWithANeutralAnswer) {
    auto probeOwner = VekVar<TstOwner>::Adopt(new TstOwner(Doc()));
    VekDrwUpdateObservableComp& c = probeOwner->component;
    // Real probes are passed to the two Add calls that take a listener, so their refusal comes
    // from the missing owner and not from a null argument.
    auto impact = VekVar<TstImpactProbe>::Adopt(new TstImpactProbe(&journal_));
    auto app = VekVar<TstAppProbe>::Adopt(new TstAppProbe(&journal_));

    EXPECT_TRUE(c.AreDependenciesUpToDate());
    EXPECT_FALSE(c.IsGarbaged());
    EXPECT_EQ(c.AddUpdateImpact(impact.get()), E_UNEXPECTED);
    EXPECT_EQ(c.AddApplicativeUpdateListener(app.get()), E_UNEXPECTED);
    EXPECT_EQ(c.AddUpdateDependencies({}), E_UNEXPECTED);
    EXPECT_EQ(c.RemoveUpdateDependency(nullptr), E_UNEXPECTED);
    EXPECT_EQ(c.DoChangeComponentState(0, 1, nullptr), E_UNEXPECTED);
    // Seven calls were made up to here, which makes one failed check for each. CacheIsValid is
    // called after the count and is not part of it.
    EXPECT_EQ(LogCount("ON POINTER ", ""), 7);
    // Starts at 0 so that the 1 found afterwards proves the call wrote a neutral status although
    // it answered false.
    unsigned char status = 0;
    EXPECT_FALSE(c.CacheIsValid(status));
    EXPECT_EQ(status, 1);
}

TEST_F(DrwUpdateComponentTest, OwnerWithoutFeatureKeepsItsCacheAndListenerlessOwnerRefusesDependencies) {
    auto owner = VekVar<TstOwner>::Adopt(new TstOwner(Doc()));
    VekDrwUpdateObservableComp& c = owner->component;
    ASSERT_EQ(c.InitDrwUpdateComponent(owner->Unk()), S_OK);

    c.SetStatusCache(1, 1);
    // The owner is no feature, so the new status is refused before it is stored and the cache
    // keeps -1, its value while unknown.
    EXPECT_EQ(c.GetStatusCache(), -1);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);

    VekISpecObject_var leaf = MakeLeaf("L", true);
    VekListValVekBaseUnknown_var deps;
    deps.Append(VekBaseUnknown_var(leaf.get()));
    // The owner does not implement the listener interface either, so it could not be told of
    // changes. The refusal comes before anything is listed, and the dependency count stays 0.
    EXPECT_EQ(c.AddUpdateDependencies(deps), E_UNEXPECTED);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 2);
    EXPECT_EQ(c.GetDependencyCount(), 0);
}

TEST_F(DrwUpdateComponentTest, ComponentStatesDriveTheGarbageFlag) {
    auto owner = VekVar<TstOwner>::Adopt(new TstOwner(Doc()));
    VekDrwUpdateObservableComp& c = owner->component;
    ASSERT_EQ(c.InitDrwUpdateComponent(owner->Unk()), S_OK);
    struct Step {
        int from, to;
        bool garbaged;
    };
    // The steps run on one component, so each starts from the flag the last one left. Going from 1
    // to 1 must not clear it, and going from 2 to 1 must not set it: reaching 1 sets the flag when
    // coming from 0.
    for (const Step& s :
         {Step{0, 1, true}, Step{1, 1, true}, Step{1, 0, false}, Step{0, 0, false}, Step{2, 1, false}}) {
        EXPECT_EQ(c.DoChangeComponentState(s.from, s.to, nullptr), S_OK);
        EXPECT_EQ(c.IsGarbaged(), s.garbaged) << s.from << "->" << s.to;
    }
    // A garbaged component answers up to date without asking its dependencies.
    VekISpecObject_var leaf = MakeLeaf("L", false);
    VekISpecObject_var node = MakeNode("N", {leaf});
    ASSERT_FALSE(Observable(node)->IsUpToDate());
    const int asked = Leaf(leaf)->queries;
    // The state is changed directly, without deleting the node. Its leaf is still out of date, so
    // the answer of true below can come only from the flag.
    ASSERT_EQ(Node(node)->GetComponent().DoChangeComponentState(0, 1, nullptr), S_OK);
    EXPECT_TRUE(Node(node)->GetComponent().AreDependenciesUpToDate());
    EXPECT_EQ(Leaf(leaf)->queries, asked);
}

TEST_F(DrwUpdateComponentTest, RemovedDependencyNoLongerCountsNorHearsOfTheNode) {
    VekISpecObject_var up = MakeLeaf("U", true);
    VekISpecObject_var down = MakeLeaf("D", false);
    VekISpecObject_var node = MakeNode("N", {up, down});
    ASSERT_FALSE(Observable(node)->IsUpToDate());
    VekDrwUpdateObservableComp& c = Node(node)->GetComponent();

    // The link has two ends, and both must go: the node's list shrinks from 2 to 1, and the leaf's
    // list of impacts from 1 to 0. Otherwise the leaf would go on telling a node that no longer
    // counts it.
    EXPECT_EQ(c.RemoveUpdateDependency(Observable(down).get()), S_OK);
    EXPECT_EQ(c.GetDependencyCount(), 1);
    EXPECT_EQ(Leaf(down)->GetComponent().GetImpactCount(), 0);
    EXPECT_TRUE(c.AreDependenciesUpToDate());
    // Removing it again: the leaf answers that it was not listed, which is no failure.
    EXPECT_EQ(c.RemoveUpdateDependency(Observable(down).get()), S_FALSE);
}

}  // namespace
