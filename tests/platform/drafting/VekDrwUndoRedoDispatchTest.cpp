// The host's call of VekIDrwUndoRedo after each undo, redo and abort: on the layout container's objects whose type
// answers it, and on no other.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "VekClass.h"
#include "VekDrwUndoRedoDispatch.h"
#include "VekExtension.h"
#include "VekIDrwUndoRedo.h"
#include "VekSpecAttrByName.h"
#include "VekTestPart.h"

namespace {

// The list is a function-local static, so it outlives each test and holds what the earlier one
// recorded until it is cleared.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// Records the owner's name for each call it receives, so a test can check the number of calls,
// their order and which objects got them.
class UndoRedoProbe : public VekImplements<VekExtension, VekIDrwUndoRedo> {
    VEK_DECLARE_CLASS(UndoRedoProbe)
public:
    void OnUndoRedo() override { Calls().push_back(VekTestPart::Name(GetOwner())); }
};
// Ties the probe to UndoRedoCacheThing alone. UndoRedoPlainThing has the same attribute but no
// extension, so it does not answer the interface.
VEK_DEFINE_CLASS(UndoRedoProbe, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "UndoRedoCacheThing",
                 "VekTest")
const VekFillDictionary probeRow(UndoRedoProbe::MetaObject(), VekIDrwUndoRedo::MetaObject(),
                                 &VekCreateExtension<UndoRedoProbe>, nullptr, 1);

const char* const Catalog = R"(type UndoRedoCacheThing
  attr Value integer
type UndoRedoPlainThing
  attr Value integer
startup UndoRedoCacheThing UndoRedoCacheThing
startup UndoRedoPlainThing UndoRedoPlainThing
)";

class UndoRedoDispatchTest : public ::testing::Test, public VekTestPart {
protected:
    void SetUp() override {
        LoadCatalog("UndoRedoDispatchTest.feat", Catalog);
        Calls().clear();
    }
};

TEST_F(UndoRedoDispatchTest, EveryStepEndsWithTheCallOnTheLayoutContainersObjectsThatAnswerIt) {
    ASSERT_TRUE(MakeLayoutContainer());
    ASSERT_EQ(Open("make"), S_OK);
    const VekISpecObject_var a = Make("UndoRedoCacheThing", "UndoRedoDispatchTest.feat", LayoutContainer(), "A");
    const VekISpecObject_var plain = Make("UndoRedoPlainThing", "UndoRedoDispatchTest.feat", LayoutContainer(), "P");
    const VekISpecObject_var b = Make("UndoRedoCacheThing", "UndoRedoDispatchTest.feat", LayoutContainer(), "B");
    // Of the same type, but outside the layout container.
    const VekISpecObject_var outside = Make("UndoRedoCacheThing", "UndoRedoDispatchTest.feat", PartContainer(), "O");
    ASSERT_TRUE(a && plain && b && outside);
    ASSERT_EQ(Commit(), S_OK);
    // Neither making the objects nor committing them makes a call.
    EXPECT_TRUE(Calls().empty());

    ASSERT_EQ(Open("write"), S_OK);
    EXPECT_EQ(VekSpecAttrByName::SetInt(a.get(), "Value", 3), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    ASSERT_EQ(Undo(), S_OK);
    // Only A was written, yet B is called too: the call goes to each member that answers, not just
    // to changed ones. P has no probe and O lies in the part container.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A", "B"}));
    ASSERT_EQ(Redo(), S_OK);
    ASSERT_EQ(Open("aborted"), S_OK);
    EXPECT_EQ(VekSpecAttrByName::SetInt(b.get(), "Value", 4), S_OK);
    ASSERT_EQ(Abort(), S_OK);
    // Two calls each from the undo, the redo and the abort make 6. The abort changed only B, but A
    // is called as well.
    EXPECT_EQ(Calls().size(), 6u);

    // An undo that takes the objects away calls nobody: they are no longer members.
    Calls().clear();
    // The aborted step left nothing to undo, so this undo takes back "write" while A and B still
    // exist, which gives the two calls. The next one takes back "make" and adds none.
    ASSERT_EQ(Undo(), S_OK);
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A", "B"}));
}

TEST_F(UndoRedoDispatchTest, ADocumentWithoutLayoutContainerCallsNobody) {
    ASSERT_EQ(Open("make"), S_OK);
    ASSERT_TRUE(Make("UndoRedoCacheThing", "UndoRedoDispatchTest.feat", PartContainer(), "O"));
    ASSERT_EQ(Commit(), S_OK);
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_TRUE(Calls().empty());
    // A null argument is accepted and counts as nobody called.
    EXPECT_EQ(VekDrwUndoRedoDispatch::Dispatch(nullptr), 0);
}

}  // namespace
