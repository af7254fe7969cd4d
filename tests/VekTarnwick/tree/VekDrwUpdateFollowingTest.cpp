// A node answers a change of one dependency from the caches it follows instead of asking every dependency again.
// What could break: counts that drift from the caches when a dependency is added, removed, deleted, destroyed or
// restored by undo; and the order of what the nodes tell, which must stay that of asking them all.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "VekDrwUpdateObservableComp.h"
#include "VekDrwUpdateTestNodes.h"
#include "VekDrwUpdateToolbox.h"
#include "VekSpecObjServices.h"

using namespace drwupd_test;

namespace {

// A dependent of the host's that throws at each event it hears, as outside code may.
struct TstThrownByListener {};
class TstThrowingImpact : public VekImplements<VekBaseObject, VekIDrwUpdateListener> {
public:
    void OnDrwUpdateEvent(VekBaseUnknown*, unsigned char) override { throw TstThrownByListener{}; }
    HRESULT AddUpdateDependencies(const VekListValVekBaseUnknown_var&) override { return E_NOTIMPL; }
};

class DrwUpdateFollowingTest : public DrwUpdateFixture {
protected:
    // One layout, two sheets, views each with their leaf; every node wired and up to date.
    void Build(int viewsPerSheet) {
        layout_ = MakeNode("LAY");
        for (int s = 1; s <= 2; ++s) {
            VekISpecObject_var sheet = MakeNode(("S" + std::to_string(s)).c_str());
            for (int v = 1; v <= viewsPerSheet; ++v) {
                const std::string name = "V" + std::to_string(s) + std::to_string(v);
                VekISpecObject_var leaf = MakeLeaf(("L" + name.substr(1)).c_str(), true);
                VekISpecObject_var view = MakeNode(name.c_str(), {leaf});
                Node(sheet)->initial.emplace_back(view.get());
                views_.push_back(view);
                leaves_.push_back(leaf);
            }
            Node(layout_)->initial.emplace_back(sheet.get());
            sheets_.push_back(sheet);
        }
        ASSERT_TRUE(Observable(layout_)->IsUpToDate());
    }

    std::vector<VekISpecObject_var> Composites() const {
        std::vector<VekISpecObject_var> all = {layout_};
        all.insert(all.end(), sheets_.begin(), sheets_.end());
        all.insert(all.end(), views_.begin(), views_.end());
        return all;
    }

    // Every node's answer from its counts is the answer of asking each of its dependencies anew, and its cache
    // holds that answer (a node being deleted is up to date).
    void ExpectCountsOfAskingAnew(const std::string& step) {
        for (const VekISpecObject_var& node : Composites()) {
            VekDrwUpdateObservableComp& c = Node(node)->GetComponent();
            const std::string where = step + ": " + Name(node.get());
            bool counted = false;
            ASSERT_TRUE(c.AnswerFromFollowedDependencies(counted)) << where;
            const bool asked = c.AreDependenciesUpToDate();
            EXPECT_EQ(counted, asked) << where;
            EXPECT_EQ(c.GetStatusCache(), asked ? 1 : 0) << where;
        }
    }

    VekISpecObject_var layout_;
    std::vector<VekISpecObject_var> sheets_;
    std::vector<VekISpecObject_var> views_;
    std::vector<VekISpecObject_var> leaves_;
};

TEST_F(DrwUpdateFollowingTest, CountsStayThoseOfAskingAnewAcrossDependencyChangesDeletionAndUndo) {
    Build(3);
    ExpectCountsOfAskingAnew("built");
    const VekISpecObject_var& view = views_[1];
    VekDrwUpdateObservableComp& sheet = Node(sheets_[0])->GetComponent();

    Leaf(leaves_[0])->Set(false);
    ExpectCountsOfAskingAnew("a leaf out of date");

    // A dependency added out of date, then removed.
    VekISpecObject_var extra = MakeLeaf("X", false);
    ASSERT_EQ(VekDrwUpdateToolbox::AddUpdateDependency(view.get(), extra.get()), S_OK);
    EXPECT_EQ(CacheOf(view.get()), 0);
    ExpectCountsOfAskingAnew("dependency added");
    // Declared twice, it is still one dependency: one removal frees the view of it.
    ASSERT_EQ(VekDrwUpdateToolbox::AddUpdateDependency(view.get(), extra.get()), S_OK);
    ASSERT_EQ(Node(view)->GetComponent().RemoveUpdateDependency(Observable(extra).get()), S_OK);
    Node(view)->Refresh(nullptr, 1);
    EXPECT_EQ(CacheOf(view.get()), 1);
    ExpectCountsOfAskingAnew("dependency removed");
    // A removed dependency changing no longer counts.
    Leaf(extra)->Set(true);
    Leaf(extra)->Set(false);
    ExpectCountsOfAskingAnew("removed dependency changed");

    // The out-of-date view deleted, then brought back by undo and deleted again by redo.
    ASSERT_EQ(Open(), S_OK);
    ASSERT_EQ(VekSpecObjServices::Delete(views_[0].get()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(sheet.GetStatusCache(), 1);
    ExpectCountsOfAskingAnew("view deleted");
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(sheet.GetStatusCache(), 0);
    ExpectCountsOfAskingAnew("deletion undone");
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(sheet.GetStatusCache(), 1);
    ExpectCountsOfAskingAnew("deletion redone");
    ASSERT_EQ(Undo(), S_OK);

    // Changes made in a transaction and undone: every cache restored silently, the counts with them.
    ASSERT_EQ(Open(), S_OK);
    for (const VekISpecObject_var& leaf : leaves_) Leaf(leaf)->Set(false);
    Leaf(leaves_[0])->Set(true);
    ASSERT_EQ(Commit(), S_OK);
    ExpectCountsOfAskingAnew("every leaf changed");
    ASSERT_EQ(Undo(), S_OK);
    ExpectCountsOfAskingAnew("changes undone");
    EXPECT_EQ(CacheOf(layout_.get()), 0);
    ASSERT_EQ(Redo(), S_OK);
    ExpectCountsOfAskingAnew("changes redone");
    EXPECT_EQ(CacheOf(sheets_[1].get()), 0);
}

TEST_F(DrwUpdateFollowingTest, StatusFirstLearnedDuringAReplayStillCountsForDependents) {
    Build(1);
    // A node made and wired in a transaction learns its first status there. Replaying the transaction back gives it
    // its unknown cache again, then takes the node away: being deleted, it learns it is up to date while the replay
    // runs, and its dependent must count that as it counts any other cache.
    ASSERT_EQ(Open(), S_OK);
    VekISpecObject_var dropped = MakeNode("VY", {MakeLeaf("LY", false)});
    ASSERT_EQ(VekDrwUpdateToolbox::AddUpdateDependency(sheets_[1].get(), dropped.get()), S_OK);
    ASSERT_EQ(CacheOf(sheets_[1].get()), 0);
    ASSERT_EQ(Abort(), S_OK);
    ASSERT_TRUE(dropped->IsNull());
    views_.push_back(dropped);
    ExpectCountsOfAskingAnew("creation aborted");
    EXPECT_EQ(CacheOf(sheets_[1].get()), 1);

    ASSERT_EQ(Open(), S_OK);
    VekISpecObject_var added = MakeNode("VX", {MakeLeaf("LX", false)});
    ASSERT_EQ(VekDrwUpdateToolbox::AddUpdateDependency(sheets_[0].get(), added.get()), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    views_.push_back(added);
    ExpectCountsOfAskingAnew("added");
    ASSERT_EQ(CacheOf(sheets_[0].get()), 0);
    ASSERT_EQ(Undo(), S_OK);
    ASSERT_TRUE(added->IsNull());
    ExpectCountsOfAskingAnew("creation undone");
    EXPECT_EQ(CacheOf(sheets_[0].get()), 1);
    ASSERT_EQ(Redo(), S_OK);
    ExpectCountsOfAskingAnew("creation redone");
    EXPECT_EQ(CacheOf(sheets_[0].get()), 0);
    ASSERT_EQ(Undo(), S_OK);
    ExpectCountsOfAskingAnew("creation undone again");
}

TEST_F(DrwUpdateFollowingTest, ListenerThatThrowsLeavesTheCountsThoseOfTheCaches) {
    Build(2);
    // Listed before the view's other dependents on a leaf, after the sheet on a view.
    VekVar<TstThrowingImpact> thrower = VekVar<TstThrowingImpact>::Adopt(new TstThrowingImpact());
    VekISpecObject_var leaf = MakeLeaf("LT", true);
    ASSERT_TRUE(Observable(leaf)->IsUpToDate());
    ASSERT_EQ(Observable(leaf)->AddUpdateImpact(thrower.get()), S_OK);
    ASSERT_EQ(VekDrwUpdateToolbox::AddUpdateDependency(views_[1].get(), leaf.get()), S_OK);
    ASSERT_EQ(Observable(views_[2])->AddUpdateImpact(thrower.get()), S_OK);
    ExpectCountsOfAskingAnew("built");

    EXPECT_THROW(Leaf(leaf)->Set(false), TstThrownByListener);
    EXPECT_EQ(CacheOf(views_[1].get()), 0);
    ExpectCountsOfAskingAnew("thrown before the view heard");
    EXPECT_THROW(Leaf(leaves_[2])->Set(false), TstThrownByListener);
    EXPECT_EQ(CacheOf(sheets_[1].get()), 0);
    ExpectCountsOfAskingAnew("thrown after the sheet heard");

    // Nothing stays dispatching: the next changes are told and counted as before.
    ASSERT_EQ(Observable(leaf)->RemoveUpdateImpact(thrower.get()), S_OK);
    ASSERT_EQ(Observable(views_[2])->RemoveUpdateImpact(thrower.get()), S_OK);
    Leaf(leaf)->Set(true);
    Leaf(leaves_[2])->Set(true);
    ExpectCountsOfAskingAnew("changed back");
    EXPECT_EQ(CacheOf(layout_.get()), 1);
}

TEST_F(DrwUpdateFollowingTest, DependencyThatIsDestroyedLeavesNoCount) {
    VekISpecObject_var leaf = MakeLeaf("L", true);
    VekISpecObject_var doomed = MakeLeaf("D", false);
    views_ = {MakeNode("V", {leaf, doomed})};
    layout_ = MakeNode("LAY", {views_[0]});
    ASSERT_FALSE(Observable(layout_)->IsUpToDate());

    // Deleted outside any transaction and released: nothing keeps the leaf, which goes with its component.
    ASSERT_EQ(VekSpecObjServices::Delete(doomed.get()), S_OK);
    VekBaseUnknown_WR watch(doomed.get());
    doomed = nullptr;
    ASSERT_FALSE(watch.IsAlive());
    EXPECT_EQ(Node(views_[0])->GetComponent().GetDependencyCount(), 1);
    Node(views_[0])->Refresh(nullptr, 1);
    ExpectCountsOfAskingAnew("dependency destroyed");
    EXPECT_EQ(CacheOf(layout_.get()), 1);

    // A node destroyed before its dependency: the dependency's later changes reach nobody.
    VekBaseUnknown_WR viewWatch(views_[0].get());
    ASSERT_EQ(VekSpecObjServices::Delete(views_[0].get()), S_OK);
    views_.clear();
    ASSERT_FALSE(viewWatch.IsAlive());
    Leaf(leaf)->Set(false);
    EXPECT_EQ(Leaf(leaf)->GetComponent().GetStatusCache(), 0);
    ExpectCountsOfAskingAnew("dependent destroyed");
}

TEST_F(DrwUpdateFollowingTest, OneChangeAsksNoOtherDependency) {
    Build(4);
    std::vector<int> asked;
    for (const VekISpecObject_var& leaf : leaves_) asked.push_back(Leaf(leaf)->queries);

    Leaf(leaves_[5])->Set(false);
    Leaf(leaves_[2])->Set(false);
    Leaf(leaves_[5])->Set(true);
    Leaf(leaves_[2])->Set(true);

    for (std::size_t i = 0; i < leaves_.size(); ++i) EXPECT_EQ(Leaf(leaves_[i])->queries, asked[i]) << i;
    EXPECT_EQ(Redraws(), (std::vector<std::string>{"LAY", "S2", "V22", "S1", "V13", "S2", "V22", "LAY", "S1", "V13"}));
}

TEST_F(DrwUpdateFollowingTest, LeafNotKnownYetIsAskedAsBefore) {
    // The first computation stops at the out-of-date leaf: the next one is not known and must still be asked.
    VekISpecObject_var first = MakeLeaf("A", false);
    VekISpecObject_var second = MakeLeaf("B", false);
    views_ = {MakeNode("V", {first, second})};
    layout_ = MakeNode("LAY", {views_[0]});
    ASSERT_FALSE(Observable(layout_)->IsUpToDate());
    EXPECT_EQ(Leaf(second)->queries, 0);
    bool counted = true;
    EXPECT_FALSE(Node(views_[0])->GetComponent().AnswerFromFollowedDependencies(counted));

    Leaf(first)->Set(true);
    EXPECT_EQ(Leaf(second)->queries, 1);
    EXPECT_EQ(CacheOf(views_[0].get()), 0);
    EXPECT_TRUE(Redraws().empty());
    ExpectCountsOfAskingAnew("second leaf asked");
}

}  // namespace
