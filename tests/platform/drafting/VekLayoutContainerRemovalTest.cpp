// The layout container as the layout's removal finds it: its container trilogy, the logical location of what it
// holds, the type codes of the attributes that point out of it, and its removal, undone and redone whole.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "LifeCycleObject.h"
#include "VekContainer.h"
#include "VekDbiDocumentServices.h"
#include "VekDraftingRecorder.h"
#include "VekISpecAttrAccess.h"
#include "VekITriContRelatives.h"
#include "VekSpecAttrTypeCode.h"
#include "VekTestPart.h"
#include "VekTriContRelativesExt.h"

namespace {

class LayoutContainerTest : public ::testing::Test, public VekTestPart {
protected:
    // The names of the document's top-level containers and of the layout container's members, with their types.
    std::string State() const {
        std::string text;
        for (VekContainer* c : Doc()->ListContainers()) text += c->GetName() + ";";
        text += "|";
        if (VekIContainer* layout = LayoutContainer()) {
            VekListValVekBaseUnknown_var members;
            (void)layout->ListMembers("", members);
            for (const auto& m : members) {
                if (VekContainer* sub = VekContainer::FromUnknown(m.get())) {
                    text += sub->GetName() + "(" + std::to_string(sub->GetMemberCount()) + ");";
                } else {
                    text += Name(m.get()) + ";";
                }
            }
        }
        return text;
    }
    VekIContainer_var container_ = MakeLayoutContainer();
};

TEST_F(LayoutContainerTest, TheTrilogyBindsThePartContainerUntilCutAndUndoBindsItAgain) {
    VekITriContRelatives_var relatives(container_);
    ASSERT_TRUE(relatives);
    VekListValVekBaseUnknown_var bound;
    ASSERT_EQ(relatives->GetRelatives(bound), S_OK);
    ASSERT_EQ(bound.Size(), 1);
    EXPECT_TRUE(VekIsEqual(bound[1].get(), PartContainer()));

    ASSERT_EQ(Open("cut"), S_OK);
    EXPECT_EQ(relatives->RemoveAssociation(1), S_OK);
    EXPECT_EQ(relatives->RemoveAssociation(1), S_FALSE);
    ASSERT_EQ(Commit(), S_OK);
    bound.RemoveAll();
    EXPECT_EQ(relatives->GetRelatives(bound), S_OK);
    EXPECT_EQ(bound.Size(), 0);
    // Each call is recorded with its scope.
    const auto calls = VekDraftingRecorder::Instance().Of("RemoveAssociation");
    ASSERT_EQ(calls.size(), 2u);
    EXPECT_EQ(calls[0].value, 1);
    EXPECT_TRUE(VekIsEqual(calls[0].object.Get().get(), container_.get()));

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_TRUE(VekTriContRelativesExt::IsBound(container_.get()));
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_FALSE(VekTriContRelativesExt::IsBound(container_.get()));
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(LayoutContainerTest, AFailingTrilogyOrAnUnknownScopeCutsNothing) {
    VekITriContRelatives_var relatives(container_);
    ASSERT_EQ(VekTriContRelativesExt::SetFailing(container_.get(), true), S_OK);
    EXPECT_EQ(relatives->RemoveAssociation(1), E_FAIL);
    EXPECT_EQ(LogCount("", "The trilogy association could not be removed"), 1);
    EXPECT_EQ(VekDraftingRecorder::Instance().Of("RemoveAssociation").size(), 1u);
    ASSERT_EQ(VekTriContRelativesExt::SetFailing(container_.get(), false), S_OK);
    EXPECT_EQ(relatives->RemoveAssociation(2), E_INVALIDARG);
    EXPECT_EQ(LogCount("ON INT VALUE (VAL=2)", "Unknown trilogy scope"), 1);
    EXPECT_TRUE(VekTriContRelativesExt::IsBound(container_.get()));
    // The part container is no layout container: it has no trilogy of its own here.
    EXPECT_FALSE(VekITriContRelatives_var(PartContainer()));
    EXPECT_EQ(VekTriContRelativesExt::SetFailing(PartContainer(), true), E_INVALIDARG);
}

TEST_F(LayoutContainerTest, TheLogicalLocationOfAFeatureIsItsTopLevelContainer) {
    VekListValVekBaseUnknown_var subs;
    ASSERT_EQ(container_->ListMembers("VekIContainer", subs), S_OK);
    ASSERT_EQ(subs.Size(), 3);
    VekISpecObject_var inLayout = Make("DftFormat", "VekDrafting.feat", container_.get(), "InLayout");
    VekISpecObject_var inSub = Make("DftFormat", "VekDrafting.feat", subs[2].get(), "InSub");
    VekISpecObject_var inPart = Make("DftFormat", "VekDrafting.feat", PartContainer(), "InPart");
    VekTestPart other("Part2");
    VekISpecObject_var elsewhere = other.Plane();
    ASSERT_TRUE(inLayout && inSub && inPart && elsewhere);
    ClearLog();

    struct Case {
        VekBaseUnknown* a;
        VekBaseUnknown* b;
        HRESULT answer;
    } cases[] = {
        {inLayout.get(), inSub.get(), S_OK},  // a sub-container lies in the layout container
        {inLayout.get(), inLayout.get(), S_OK},
        {PartFeature(), Plane().get(), S_OK},  // two features of the part container
        {inLayout.get(), inPart.get(), S_FALSE},
        {inSub.get(), Plane().get(), S_FALSE},
        {inLayout.get(), elsewhere.get(), E_INVALIDARG},   // two documents share no location
        {inLayout.get(), container_.get(), E_INVALIDARG},  // a container is no feature
        {nullptr, inLayout.get(), E_INVALIDARG},
    };
    for (const Case& c : cases) EXPECT_EQ(VekDbiDocumentServices::IsSameDrwLogicalLocation(c.a, c.b), c.answer);
    EXPECT_EQ(LogCount("", "No logical location shared by two documents"), 1);
    EXPECT_EQ(LogCount("", "No logical location: not a live feature of a container"), 1);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
}

// Type codes of a part plane's attributes as the host gives them, over a test type with every kind of link.
TEST_F(LayoutContainerTest, AttributeTypeCodesMapTheModelersKinds) {
    LoadCatalog("TstTypeCodes.feat", R"(type TstTypeCodes
  attr Single feature reference
  attr Owned list feature aggregating
  attr Outside external
  attr Outsides list external
  attr Face brep
  attr Count integer
  attr Counts list integer
startup TstTypeCodes TstTypeCodes
)");
    VekISpecObject_var feature = Make("TstTypeCodes", "TstTypeCodes.feat", PartContainer());
    ASSERT_TRUE(feature);
    VekISpecAttrAccess_var access(feature);
    struct Case {
        const char* name;
        int code;
        int elementCode;
    } cases[] = {
        {"Single", 23, 0}, {"Owned", 25, 23}, {"Outside", 24, 0}, {"Outsides", 25, 24},
        {"Face", 11, 0},   {"Count", 1, 0},   {"Counts", 25, 1},
    };
    for (const Case& c : cases) {
        VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(c.name));
        int code = -1;
        int elementCode = -1;
        EXPECT_EQ(VekSpecAttrTypeCode::Of(access.get(), key.get(), code, elementCode), S_OK) << c.name;
        EXPECT_EQ(code, c.code) << c.name;
        EXPECT_EQ(elementCode, c.elementCode) << c.name;
    }
    // An attribute the type does not declare, or no key: the codes stay as they were.
    VekISpecAttrKey_var foreign = VekISpecAttrKey_var::Adopt(VekISpecAttrAccess_var(Plane())->GetAttrKey("PlaneData"));
    int code = -1;
    int elementCode = -1;
    EXPECT_EQ(VekSpecAttrTypeCode::Of(access.get(), foreign.get(), code, elementCode), E_ACCESSDENIED);
    EXPECT_EQ(VekSpecAttrTypeCode::Of(access.get(), nullptr, code, elementCode), E_INVALIDARG);
    EXPECT_EQ(code, -1);
    EXPECT_EQ(elementCode, -1);
}

// Removing the container in a transaction: one undo brings back the container, its sub-containers in their order and
// its features; redo takes them out again, the same objects.
TEST_F(LayoutContainerTest, RemovalIsUndoneAndRedoneWhole) {
    VekListValVekBaseUnknown_var subs;
    ASSERT_EQ(container_->ListMembers("VekIContainer", subs), S_OK);
    ASSERT_EQ(subs.Size(), 3);
    VekISpecObject_var inSub = Make("DftFormat", "VekDrafting.feat", subs[1].get(), "InSub");
    ASSERT_TRUE(inSub);
    const std::string before = State();
    ASSERT_EQ(before, "VekPrtCont;VekMoxCont;|VekMoxGeometryCont(1);VekMoxAnnotationCont(0);VekMoxDisplayCont(0);ISO;");

    ASSERT_EQ(Open("remove one sub-container"), S_OK);
    LifeCycleObject_var(subs[2])->remove(0);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(State(), "VekPrtCont;VekMoxCont;|VekMoxGeometryCont(1);VekMoxDisplayCont(0);ISO;");

    ASSERT_EQ(Open("remove the container"), S_OK);
    LifeCycleObject_var(container_)->remove(0);
    ASSERT_EQ(Commit(), S_OK);
    EXPECT_EQ(State(), "VekPrtCont;|");
    EXPECT_TRUE(inSub->IsNull());

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(State(), "VekPrtCont;VekMoxCont;|VekMoxGeometryCont(1);VekMoxDisplayCont(0);ISO;");
    EXPECT_FALSE(inSub->IsNull());
    EXPECT_EQ(LayoutContainer(), container_.get());
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(State(), before);
    ASSERT_EQ(Redo(), S_OK);
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(State(), "VekPrtCont;|");
    EXPECT_TRUE(inSub->IsNull());
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(VekContainer::FromUnknown(subs[1].get())->ContainsMember(inSub.get()), true);
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(LayoutContainerTest, RemovalOutsideATransactionIsNotRecorded) {
    LifeCycleObject_var(container_)->remove(0);
    EXPECT_EQ(State(), "VekPrtCont;|");
    EXPECT_EQ(UndoCount(), 0);
    // A second removal finds nothing more to do.
    LifeCycleObject_var(container_)->remove(0);
    EXPECT_EQ(State(), "VekPrtCont;|");
    EXPECT_EQ(LogSize(), 0u);
}

// Undo lists a deleted feature where its container listed it, so that what depends on the order (the default
// standard is the first one) is as before.
TEST_F(LayoutContainerTest, UndoOfADeletionKeepsTheContainersOrder) {
    VekISpecObject_var second = Make("DftStandard", "VekDrafting.feat", container_.get(), "Second");
    ASSERT_TRUE(second);
    ASSERT_EQ(State(),
              "VekPrtCont;VekMoxCont;|VekMoxGeometryCont(0);VekMoxAnnotationCont(0);VekMoxDisplayCont(0);ISO;Second;");
    const std::string before = State();
    VekListValVekBaseUnknown_var standards;
    ASSERT_EQ(container_->ListMembers("VekIDftStandard", standards), S_OK);
    ASSERT_EQ(Open("delete"), S_OK);
    LifeCycleObject_var(standards[1])->remove(0);
    ASSERT_EQ(Commit(), S_OK);
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(State(), before);
    ASSERT_EQ(Redo(), S_OK);
    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(State(), before);
}

}  // namespace
