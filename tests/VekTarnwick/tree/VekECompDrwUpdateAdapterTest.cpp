/*
 * Drives the library's adapter through the test nodes: its first use, a dependency it cannot take,
 * dependencies added through the listener interface, a host without redraw, and a deleted
 * dependency. Tests of a later change first query a node, to wire it and fill its cache, then make
 * the change and read caches and recorded redraws, so that what they see was pushed by the change.
 */
#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekDrwUpdateTestNodes.h"
#include "VekSpecObjServices.h"

using namespace drwupd_test;

namespace {

using DrwUpdateAdapterTest = DrwUpdateFixture;

TEST_F(DrwUpdateAdapterTest, FirstUseOfAnyMethodWiresTheNodeOnce) {
    VekISpecObject_var leaf = MakeLeaf("L", true);
    VekISpecObject_var node = MakeNode("N", {leaf});
    Journal heard;
    auto impact = VekVar<TstImpactProbe>::Adopt(new TstImpactProbe(&heard));

    // Adding an impact is already a first use, so the wiring happens here and the two calls after
    // it must not ask for the dependencies again.
    EXPECT_EQ(Observable(node)->AddUpdateImpact(impact.get()), S_OK);
    EXPECT_EQ(Observable(node)->RemoveUpdateImpact(impact.get()), S_OK);
    EXPECT_TRUE(Observable(node)->IsUpToDate());

    TstNode* n = Node(node);
    EXPECT_EQ(n->dependencyCalls, 1);
    EXPECT_EQ(n->GetComponent().GetStatusCache(), 1);
    EXPECT_EQ(n->GetComponent().GetImpactCount(), 0);
    EXPECT_EQ(n->GetComponent().GetApplicativeListenerCount(), 1);
    EXPECT_EQ(Leaf(leaf)->GetComponent().GetImpactCount(), 1);
    EXPECT_TRUE(heard.empty());
    EXPECT_TRUE(Redraws().empty());
}

TEST_F(DrwUpdateAdapterTest, DependencyThatIsNoNodeIsLeftOutAndTheRestIsWired) {
    VekISpecObject_var plain = Make(PlainType, "P");
    VekISpecObject_var leaf = MakeLeaf("L", false);
    VekISpecObject_var node = MakeNode("N", {plain, leaf});

    EXPECT_FALSE(Observable(node)->IsUpToDate());
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    EXPECT_EQ(Node(node)->GetComponent().GetDependencyCount(), 1);
    EXPECT_EQ(Node(node)->GetComponent().GetApplicativeListenerCount(), 1);
}

TEST_F(DrwUpdateAdapterTest, ListenerInterfaceAddsDependenciesAndRefreshes) {
    VekISpecObject_var node = MakeNode("N");
    // The empty node has to be wired and cached as 1 first; the added leaf then turns it to 0,
    // which asks for one redraw.
    ASSERT_TRUE(Observable(node)->IsUpToDate());
    VekISpecObject_var leaf = MakeLeaf("L", false);
    VekListValVekBaseUnknown_var deps;
    deps.Append(VekBaseUnknown_var(leaf.get()));

    EXPECT_EQ(VekIDrwUpdateListener_var(node.get())->AddUpdateDependencies(deps), S_OK);
    EXPECT_EQ(CacheOf(node.get()), 0);
    EXPECT_EQ(Redraws(), std::vector<std::string>{"N"});
}

TEST_F(DrwUpdateAdapterTest, HostWithoutRedrawLogsAndRedrawsNothing) {
    VekISpecObject_var leaf = MakeLeaf("L", true);
    VekISpecObject_var mute = Make(MuteType, "M");
    VekIDrwUpdateObservable_var observable(mute.get());
    TstMuteNode* node = TstMuteNode::FromUnknown(observable.get());
    ASSERT_NE(node, nullptr);
    // MakeNode works on NodeType only, so the list is filled by hand, still before the first
    // IsUpToDate reads it.
    node->initial.emplace_back(leaf.get());
    ASSERT_TRUE(observable->IsUpToDate());
    EXPECT_EQ(node->GetComponent().GetApplicativeListenerCount(), 1);

    Leaf(leaf)->Set(false);

    EXPECT_EQ(CacheOf(mute.get()), 0);
    EXPECT_EQ(LogCount("ON POINTER ", "NULL handler"), 1);
    EXPECT_TRUE(Redraws().empty());
}

TEST_F(DrwUpdateAdapterTest, DeletedDependencyIsUpToDateForItsDependents) {
    VekISpecObject_var leaf = MakeLeaf("L", false);
    VekISpecObject_var view = MakeNode("V", {leaf});
    VekISpecObject_var sheet = MakeNode("S", {view});
    // This caches 0 in both nodes, so the 1s read after the deletion must come from the
    // announcement, as CacheOf itself asks for no status.
    ASSERT_FALSE(Observable(sheet)->IsUpToDate());

    ASSERT_EQ(VekSpecObjServices::Delete(view.get()), S_OK);

    // The view asks for no redraw of itself; the sheet, up to date now, does.
    EXPECT_EQ(CacheOf(view.get()), 1);
    EXPECT_EQ(CacheOf(sheet.get()), 1);
    EXPECT_EQ(Redraws(), std::vector<std::string>{"S"});
}

}  // namespace
