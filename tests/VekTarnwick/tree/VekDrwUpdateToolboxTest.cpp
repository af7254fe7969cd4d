/*
 * Tests AddUpdateDependency from both sides: a dependency added to a node already in use must
 * change the status of that node and its dependent at once, and unsuitable arguments must be
 * refused with no wiring left behind. The accepted case reads caches and counts directly; the
 * refused cases run from a table whose words are turned into features inside the test.
 */
#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekDrwUpdateTestNodes.h"
#include "VekDrwUpdateToolbox.h"

using namespace drwupd_test;

namespace {

using DrwUpdateToolboxTest = DrwUpdateFixture;

TEST_F(DrwUpdateToolboxTest, OutOfDateDependencyMakesAnUpToDateNodeOutOfDateAtOnce) {
    VekISpecObject_var view = MakeNode("V", {MakeLeaf("L", true)});
    VekISpecObject_var sheet = MakeNode("S", {view});
    // Asking the sheet wires both nodes and caches 1 in them; until then there would be no change
    // from 1 to 0 to see.
    ASSERT_TRUE(Observable(sheet)->IsUpToDate());
    VekISpecObject_var axis = MakeLeaf("AX", false);

    EXPECT_EQ(VekDrwUpdateToolbox::AddUpdateDependency(view.get(), axis.get()), S_OK);

    EXPECT_EQ(CacheOf(view.get()), 0);
    EXPECT_EQ(CacheOf(sheet.get()), 0);
    EXPECT_EQ(Redraws(), (std::vector<std::string>{"S", "V"}));
    EXPECT_EQ(Node(view)->GetComponent().GetDependencyCount(), 2);
    EXPECT_EQ(Leaf(axis)->GetComponent().GetImpactCount(), 1);

    // Declared again: still one dependency and one impact, and nothing more to announce.
    EXPECT_EQ(VekDrwUpdateToolbox::AddUpdateDependency(view.get(), axis.get()), S_OK);
    EXPECT_EQ(Node(view)->GetComponent().GetDependencyCount(), 2);
    EXPECT_EQ(Leaf(axis)->GetComponent().GetImpactCount(), 1);
    EXPECT_EQ(Redraws().size(), 2u);

    // The new dependency is heard from now on.
    Leaf(axis)->Set(true);
    // The first leaf was up to date all along, so with the axis at 1 nothing holds the view back,
    // nor the sheet above it.
    EXPECT_EQ(CacheOf(view.get()), 1);
    EXPECT_EQ(CacheOf(sheet.get()), 1);
}

// Arguments are named by words because the parameter table is built before a fixture exists, so it
// cannot hold features.
struct RefusalCase {
    const char* name;
    const char* listener;    // "node", "leaf", "plain" or "null"
    const char* observable;  // likewise
    const char* check;
    const char* message;
};

class DrwUpdateToolboxRefusalTest : public DrwUpdateFixture, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(DrwUpdateToolboxRefusalTest, RefusedWithAFailedCheck) {
    const RefusalCase& c = GetParam();
    VekISpecObject_var node = MakeNode("N");
    VekISpecObject_var leaf = MakeLeaf("L", false);
    VekISpecObject_var plain = Make(PlainType, "P");
    auto pick = [&](const std::string& which) -> VekBaseUnknown* {
        if (which == "node") return node.get();
        if (which == "leaf") return leaf.get();
        if (which == "plain") return plain.get();
        return nullptr;
    };
    EXPECT_EQ(VekDrwUpdateToolbox::AddUpdateDependency(pick(c.listener), pick(c.observable)), E_UNEXPECTED);
    EXPECT_EQ(LogCount(c.check, c.message), 1);
    EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 1u);
    // Even when only the listener is wrong, the leaf must not keep an impact: a refusal may not
    // leave a half-made link.
    EXPECT_EQ(Leaf(leaf)->GetComponent().GetImpactCount(), 0);
}

INSTANTIATE_TEST_SUITE_P(
    Arguments, DrwUpdateToolboxRefusalTest,
    ::testing::Values(RefusalCase{"nullListener", "null", "leaf", "ON POINTER ", ""},
                      RefusalCase{"nullObservable", "node", "null", "ON POINTER ", ""},
                      RefusalCase{"observableIsNoNode", "node", "plain", "ON POINTER ", "NULL handler"},
                      RefusalCase{"listenerIsALeaf", "leaf", "leaf", "ON POINTER ", "NULL handler"},
                      RefusalCase{"listenerIsNoNode", "plain", "leaf", "ON POINTER ", "NULL handler"}),
    [](const ::testing::TestParamInfo<RefusalCase>& info) { return std::string(info.param.name); });

}  // namespace
