// The part's layout object factory: profiles under the subset's view, planes and axes under the part, each pointing
// at its subset, with their access interfaces and 3D behaviour.
#include <gtest/gtest.h>

#include <string>

#include "VekContainer.h"
#include "VekI2DElementFactory.h"
#include "VekIDescendants.h"
#include "VekIIsolate.h"
#include "VekIMf3DBehavior.h"
#include "VekIMoxAxisAccess.h"
#include "VekIMoxParentChildren.h"
#include "VekIMoxPlaneAccess.h"
#include "VekIMoxProfileAccess.h"
#include "VekIZandorObjectFactory.h"
#include "VekLayoutTiedFeatureExt.h"
#include "VekMf3DBehaviorExt.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrByName.h"
#include "VekSpecObjServices.h"
#include "VekTestPart.h"
#include "VekZandorObjectFactoryExt.h"

namespace {

// A part whose sketch holds a line, a point and a subset on them, and the part container's factory.
class LayoutObjectFactory : public ::testing::Test, public VekTestPart {
protected:
    void SetUp() override {
        // The factory is asked from the part's container, not from the part feature. A fatal
        // failure here makes gtest skip the test body, so the tests use factory_ without checking
        // it again.
        factory_ = VekIZandorObjectFactory_var(PartContainer());
        ASSERT_TRUE(factory_);
        VekI2DElementFactory_var elements(Sketch());
        ASSERT_TRUE(elements);
        ASSERT_EQ(elements->CreateLine(0.0, 0.0, 10.0, 0.0, VekOut<VekISpecObject>(line_)), S_OK);
        ASSERT_EQ(elements->CreatePoint(5.0, 5.0, VekOut<VekISpecObject>(point_)), S_OK);
        // The line goes in before the point, and later checks rely on that order: a plane or axis
        // made on this subset is expected to give back line_ as its 2D element, not point_.
        subset_ = MakeSubset(Sketch().get(), {line_, point_});
        ClearRecords();
    }
    // A subset of the layout catalog, a child of father when one is given.
    VekISpecObject_var MakeSubset(VekISpecObject* father, const std::vector<VekISpecObject_var>& inputs,
                                  VekBaseUnknown* where = nullptr) {
        // Creating the subset in a part and hanging it under a view are separate steps. With a
        // null father it exists in the part but lies in no view, which is how the refusal test
        // gets its orphan.
        VekISpecObject_var subset = Make(DfSubsetMox, "Pellwise.feat", where ? where : PartFeature());
        // The ASSERT macros need a function that returns nothing, so a null subset is recorded
        // with EXPECT and the return is written out by hand.
        EXPECT_TRUE(subset);
        if (!subset) return nullptr;
        for (const auto& input : inputs) {
            // Inputs are appended in the caller's order. An empty list leaves the subset without
            // geometry, the state in which Get2DElement has to fail.
            EXPECT_EQ(VekSpecAttrByName::Append(subset.get(), "InputGeoms", input.get()), S_OK);
        }
        if (father != nullptr) {
            EXPECT_EQ(VekIDescendants_var(father)->Append(subset.get()), S_OK);
        }
        return subset;
    }
    // Lists the members that are spec objects and then filters them by late type name, so objects
    // are counted by what they answer at run time and not by their C++ class.
    int CountIn(VekBaseUnknown* where, const char* lateType) const {
        VekListValVekBaseUnknown_var members;
        (void)VekContainer::FromUnknown(where)->ListMembers("VekISpecObject", members);
        int count = 0;
        for (const auto& m : members) count += VekISpecObject_var(m)->IsAKindOfType(lateType) ? 1 : 0;
        return count;
    }
    // Adds up the three layout types in the part container. It catches an object left behind by a
    // refused creation, which the null output pointer alone would not show.
    int Made() const {
        return CountIn(PartContainer(), "ProfileMox") + CountIn(PartContainer(), "PlaneMox") +
               CountIn(PartContainer(), "AxisMox");
    }

    VekIZandorObjectFactory_var factory_;
    VekISpecObject_var line_;
    VekISpecObject_var point_;
    VekISpecObject_var subset_;
};

TEST_F(LayoutObjectFactory, AProfileLiesUnderTheSubsetsViewWithItsSubsetAndPlane) {
    VekISpecObject_var plane = Plane();
    // The transaction opens once the plane is at hand and spans CreateProfile alone, so the Undo
    // further down has exactly that creation to take back.
    ASSERT_EQ(Open("profile"), S_OK);
    VekBaseUnknown_var made;
    ASSERT_EQ(factory_->CreateProfile(subset_.get(), plane.get(), VekOut<VekBaseUnknown>(made)), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    VekISpecObject_var profile(made);
    ASSERT_TRUE(profile);
    EXPECT_EQ(profile->GetType(), VekString("ProfileMox"));
    EXPECT_TRUE(VekIsEqual(profile->GetFather().get(), Sketch().get()));
    // A walk of the view's descendants reaches it.
    VekListValVekISpecObject_var found;
    ASSERT_EQ(VekIDescendants_var(Sketch())->GetAllChildren("VekIMoxProfileAccess", found), S_OK);
    ASSERT_EQ(found.Size(), 1);
    // These lists count from 1, so with a size of 1 the single entry is found[1].
    EXPECT_TRUE(VekIsEqual(found[1].get(), profile.get()));

    VekIMoxProfileAccess_var access(profile);
    ASSERT_TRUE(access);
    VekBaseUnknown_var subset;
    EXPECT_EQ(access->GetSubset(VekOut<VekBaseUnknown>(subset)), S_OK);
    EXPECT_TRUE(VekIsEqual(subset.get(), subset_.get()));
    VekBaseUnknown_var support;
    EXPECT_EQ(access->GetProfilePlane(VekOut<VekBaseUnknown>(support)), S_OK);
    EXPECT_TRUE(VekIsEqual(support.get(), plane.get()));
    // Passing null is the way to clear the plane and counts as success. The lack is reported
    // later, by the read, as E_FAIL.
    EXPECT_EQ(access->SetProfilePlane(nullptr), S_OK);
    // The variable still holds the plane from the read above. Emptying it first means that a value
    // found after the failing read can only have come from that read.
    support = nullptr;
    EXPECT_EQ(access->GetProfilePlane(VekOut<VekBaseUnknown>(support)), E_FAIL);
    EXPECT_FALSE(support);
    EXPECT_EQ(access->SetProfilePlane(plane.get()), S_OK);
    // Asking for an interface the object does not answer gives an empty variable and no error, so
    // these conversions also serve as type tests.
    EXPECT_FALSE(VekIMoxPlaneAccess_var(profile));
    EXPECT_FALSE(VekIMoxAxisAccess_var(profile));

    // One undo takes it back, out of the view's children too.
    ASSERT_EQ(Undo(), S_OK);
    // The variable still refers to the feature after the undo, so the pointer itself is not empty;
    // IsNull is what tells that the feature is gone.
    EXPECT_TRUE(profile->IsNull());
    // The list still has the profile from the first walk and is emptied so that its size speaks
    // for the second walk alone.
    found.RemoveAll();
    ASSERT_EQ(VekIDescendants_var(Sketch())->GetAllChildren("VekIMoxProfileAccess", found), S_OK);
    EXPECT_EQ(found.Size(), 0);
    // The E_FAIL from the cleared plane left no entry either: a profile without a plane is an
    // ordinary state, not a misuse worth logging.
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(LayoutObjectFactory, AProfileWithoutSupportHasNoProfilePlaneUntilOneIsSet) {
    VekBaseUnknown_var made;
    // A null support is a valid argument. Creation succeeds, and the gap shows only when the plane
    // is read.
    ASSERT_EQ(factory_->CreateProfile(subset_.get(), nullptr, VekOut<VekBaseUnknown>(made)), S_OK);
    VekIMoxProfileAccess_var access(made);
    VekBaseUnknown_var support;
    EXPECT_EQ(access->GetProfilePlane(VekOut<VekBaseUnknown>(support)), E_FAIL);
    EXPECT_FALSE(support);
    VekISpecObject_var plane = Plane(VekPartStandIn::PlaneYZName);
    EXPECT_EQ(access->SetProfilePlane(plane.get()), S_OK);
    EXPECT_EQ(access->GetProfilePlane(VekOut<VekBaseUnknown>(support)), S_OK);
    EXPECT_TRUE(VekIsEqual(support.get(), plane.get()));
}

TEST_F(LayoutObjectFactory, PlanesAndAxesLieUnderThePartAndGiveTheSubsetsElement) {
    struct Case {
        const char* what;
        bool plane;
    };
    // Both kinds go through the same checks; c.plane picks the creating call, the expected type
    // and the access interface that is safe to dereference.
    for (const Case& c : {Case{"plane", true}, Case{"axis", false}}) {
        SCOPED_TRACE(c.what);
        VekBaseUnknown_var made;
        ASSERT_EQ(c.plane ? factory_->CreatePlane(subset_.get(), VekOut<VekBaseUnknown>(made))
                          : factory_->CreateAxis(subset_.get(), VekOut<VekBaseUnknown>(made)),
                  S_OK);
        VekISpecObject_var object(made);
        ASSERT_TRUE(object);
        EXPECT_EQ(object->GetType(), VekString(c.plane ? "PlaneMox" : "AxisMox"));
        EXPECT_TRUE(VekIsEqual(object->GetFather().get(), PartFeature()));
        VekIMoxPlaneAccess_var planeAccess(made);
        VekIMoxAxisAccess_var axisAccess(made);
        // Exactly one of the two access variables is filled, the one that matches the kind. The
        // Get2DElement call below must use that one, since the other is empty.
        EXPECT_EQ(static_cast<bool>(planeAccess), c.plane);
        EXPECT_EQ(static_cast<bool>(axisAccess), !c.plane);
        EXPECT_FALSE(VekIMoxProfileAccess_var(made));
        VekBaseUnknown_var element;
        EXPECT_EQ(c.plane ? planeAccess->Get2DElement(VekOut<VekBaseUnknown>(element))
                          : axisAccess->Get2DElement(VekOut<VekBaseUnknown>(element)),
                  S_OK);
        EXPECT_TRUE(VekIsEqual(element.get(), line_.get()));
    }
    // An object whose subset lost its inputs has no element.
    VekBaseUnknown_var axis;
    VekISpecObject_var bare = MakeSubset(Sketch().get(), {});
    // The factory accepts a subset without inputs. Creation returns S_OK, and the missing element
    // is reported only by Get2DElement, with a null result and nothing in the log.
    ASSERT_EQ(factory_->CreateAxis(bare.get(), VekOut<VekBaseUnknown>(axis)), S_OK);
    VekBaseUnknown_var element;
    EXPECT_EQ(VekIMoxAxisAccess_var(axis)->Get2DElement(VekOut<VekBaseUnknown>(element)), E_FAIL);
    EXPECT_FALSE(element);
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(LayoutObjectFactory, LayoutObjectsAreActiveUntilATestSaysOtherwise) {
    VekBaseUnknown_var profile, plane, axis;
    ASSERT_EQ(factory_->CreateProfile(subset_.get(), nullptr, VekOut<VekBaseUnknown>(profile)), S_OK);
    ASSERT_EQ(factory_->CreatePlane(subset_.get(), VekOut<VekBaseUnknown>(plane)), S_OK);
    ASSERT_EQ(factory_->CreateAxis(subset_.get(), VekOut<VekBaseUnknown>(axis)), S_OK);
    for (const VekBaseUnknown_var& object : {profile, plane, axis}) {
        VekIMf3DBehavior_var behavior(object);
        ASSERT_TRUE(behavior);
        EXPECT_EQ(behavior->IsActive(), 1);
        // The state is set on the object through a static call, not through the behaviour
        // interface, which is only read here.
        EXPECT_EQ(VekMf3DBehaviorExt::SetActive(object.get(), false), S_OK);
        EXPECT_EQ(behavior->IsActive(), 0);
        // A newly obtained interface and the one taken before the change both read 0, so the state
        // belongs to the object and not to one interface variable.
        EXPECT_EQ(VekIMf3DBehavior_var(object)->IsActive(), 0);
    }
    EXPECT_FALSE(VekIMf3DBehavior_var(subset_));
    // A subset has no 3D behaviour, so the setter refuses it and logs one message, while the
    // conversion above just came back empty.
    EXPECT_EQ(VekMf3DBehaviorExt::SetActive(subset_.get(), false), E_INVALIDARG);
    EXPECT_EQ(LogCount("", "No layout object behaviour"), 1);
}

TEST_F(LayoutObjectFactory, RefusedCreationsMakeNothing) {
    VekTestPart other("Other");
    // Made in the second part, so it is a proper subset whose only defect for this factory is the
    // part it belongs to.
    VekISpecObject_var foreign = Make(DfSubsetMox, "Pellwise.feat", other.PartFeature());
    VekISpecObject_var orphan = MakeSubset(nullptr, {line_});
    ClearRecords();
    struct Case {
        const char* what;
        // Borrowed pointer: the fixture and the local variables above own the subsets and must
        // outlive the table.
        VekBaseUnknown* subset;
        bool refusing;
        HRESULT profile;  // CreatePlane and CreateAxis answer the same, except for an orphan subset
        const char* message;
    };
    const Case cases[] = {
        {"no subset", nullptr, false, E_INVALIDARG, "Not a subset"},
        {"a line is no subset", line_.get(), false, E_INVALIDARG, "Not a subset"},
        {"a subset of another part", foreign.get(), false, E_INVALIDARG, "The subset is not of this part"},
        {"the factory refuses", subset_.get(), true, E_FAIL, "The layout object factory refused"},
        {"a subset in no view", orphan.get(), false, E_FAIL, "The subset lies in no view"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set on each row, also to false, because the switch stays on the container. Without this
        // the orphan row would still meet the refusal turned on by the row before it and log the
        // wrong message.
        ASSERT_EQ(VekZandorObjectFactoryExt::SetRefusing(PartContainer(), c.refusing), S_OK);
        ClearLog();
        VekBaseUnknown_var made;
        EXPECT_EQ(factory_->CreateProfile(c.subset, nullptr, VekOut<VekBaseUnknown>(made)), c.profile);
        EXPECT_FALSE(made);
        EXPECT_EQ(LogCount("", c.message), 1);
        // Only a profile needs a view. A plane or axis on the orphan would succeed and break the
        // checks below, so the row stops here and the end of the test covers the plane.
        if (c.subset == orphan.get()) continue;
        EXPECT_EQ(factory_->CreatePlane(c.subset, VekOut<VekBaseUnknown>(made)), c.profile);
        EXPECT_EQ(factory_->CreateAxis(c.subset, VekOut<VekBaseUnknown>(made)), c.profile);
        EXPECT_FALSE(made);
        // One message from CreateProfile plus one each from CreatePlane and CreateAxis gives 3,
        // because the log is cleared per row and not per call.
        EXPECT_EQ(LogCount("", c.message), 3);
        EXPECT_EQ(Made(), 0);
    }
    ASSERT_EQ(VekZandorObjectFactoryExt::SetRefusing(PartContainer(), false), S_OK);
    // Covers the orphan row too, which left the loop before its own count.
    EXPECT_EQ(Made(), 0);
    // The subset is valid here, so the refusal is due to the missing output pointer alone, and it
    // is logged as a pointer assertion.
    EXPECT_EQ(factory_->CreatePlane(subset_.get(), nullptr), E_INVALIDARG);
    EXPECT_EQ(LogCount("ON POINTER ", ""), 1);
    EXPECT_EQ(VekZandorObjectFactoryExt::SetRefusing(line_.get(), true), E_INVALIDARG);
    // An orphan subset still makes a plane: it lies under the part, not under a view.
    VekBaseUnknown_var plane;
    EXPECT_EQ(factory_->CreatePlane(orphan.get(), VekOut<VekBaseUnknown>(plane)), S_OK);
    EXPECT_TRUE(plane);
}

// The layout-tied 3D features of the part: what the part's 3D reference lists as following the layout.
std::vector<std::string> Tied(VekISpecObject* part) {
    VekListValVekISpecObject_var found;
    // The walk asks for the tie interface and so finds just the features that answer it at this
    // moment. Names keep the order of the walk, and the callers compare that order: the plane is
    // made before the axis.
    EXPECT_EQ(VekIDescendants_var(part)->GetAllChildren("VekIMoxParentChildren", found), S_OK);
    std::vector<std::string> names;
    for (const auto& f : found) names.push_back(f->GetType().str());
    return names;
}

TEST_F(LayoutObjectFactory, PlanesAndAxesFollowTheirSubsetUntilIsolatedAndUndoTiesThemAgain) {
    VekBaseUnknown_var plane;
    VekBaseUnknown_var axis;
    ASSERT_EQ(factory_->CreatePlane(subset_.get(), VekOut<VekBaseUnknown>(plane)), S_OK);
    ASSERT_EQ(factory_->CreateAxis(subset_.get(), VekOut<VekBaseUnknown>(axis)), S_OK);
    EXPECT_EQ(Tied(PartFeature()), (std::vector<std::string>{"PlaneMox", "AxisMox"}));
    for (VekBaseUnknown* made : {plane.get(), axis.get()}) {
        VekIMoxParentChildren_var tie(made);
        ASSERT_TRUE(tie);
        VekBaseUnknown_var parent;
        EXPECT_EQ(tie->GetParent(VekOut<VekBaseUnknown>(parent)), S_OK);
        EXPECT_TRUE(VekIsEqual(parent.get(), subset_.get()));
    }

    // Isolation runs in its own transaction, so one Undo brings the tie back without touching the
    // creation of the plane.
    ASSERT_EQ(Open("isolate"), S_OK);
    EXPECT_EQ(VekIIsolate_var(plane)->Isolate({}), S_OK);
    ASSERT_EQ(Commit(), S_OK);
    // The plane stays in the part, under the part feature, and follows the subset no more.
    EXPECT_FALSE(VekIMoxParentChildren_var(plane));
    EXPECT_FALSE(plane->IsNull());
    EXPECT_TRUE(VekIsEqual(VekISpecObject_var(plane)->GetFather().get(), PartFeature()));
    // The link to the subset is cut along with the tie, so the plane still answers its access
    // interface but has no 2D element to give.
    EXPECT_FALSE(VekSpecAttrByName::GetFeature(plane.get(), "PlaneSubset"));
    VekBaseUnknown_var element;
    EXPECT_EQ(VekIMoxPlaneAccess_var(plane)->Get2DElement(VekOut<VekBaseUnknown>(element)), E_FAIL);
    EXPECT_EQ(Tied(PartFeature()), (std::vector<std::string>{"AxisMox"}));
    // Once isolated, there is nothing more to cut.
    EXPECT_EQ(VekIIsolate_var(plane)->Isolate({}), S_FALSE);

    ASSERT_EQ(Undo(), S_OK);
    EXPECT_EQ(Tied(PartFeature()), (std::vector<std::string>{"PlaneMox", "AxisMox"}));
    // The redo also sets the stage for the next step: with the plane isolated again, the axis is
    // the one tied feature left when the subset is deleted.
    ASSERT_EQ(Redo(), S_OK);
    EXPECT_EQ(Tied(PartFeature()), (std::vector<std::string>{"AxisMox"}));

    // The tie outlives the subset: the axis still follows the layout, without a parent, until isolated.
    ASSERT_EQ(VekSpecObjServices::Delete(subset_.get()), S_OK);
    EXPECT_EQ(Tied(PartFeature()), (std::vector<std::string>{"AxisMox"}));
    VekBaseUnknown_var parent;
    // Being tied and having a parent are two separate facts. A caller that gets the interface must
    // still expect GetParent to fail with a null result.
    EXPECT_EQ(VekIMoxParentChildren_var(axis)->GetParent(VekOut<VekBaseUnknown>(parent)), E_FAIL);
    EXPECT_FALSE(parent);
    // Returns S_OK and not S_FALSE, because there was still a tie to cut although the subset was
    // gone.
    EXPECT_EQ(VekIIsolate_var(axis)->Isolate({}), S_OK);
    EXPECT_TRUE(Tied(PartFeature()).empty());
    EXPECT_EQ(LogSize(), 0u);
}

TEST_F(LayoutObjectFactory, ARefusingFeatureStaysTied) {
    VekBaseUnknown_var axis;
    ASSERT_EQ(factory_->CreateAxis(subset_.get(), VekOut<VekBaseUnknown>(axis)), S_OK);
    ASSERT_EQ(VekLayoutTiedFeatureExt::SetRefusing(axis.get(), true), S_OK);
    EXPECT_EQ(VekIIsolate_var(axis)->Isolate({}), E_FAIL);
    EXPECT_EQ(LogCount("", "The feature refused to be isolated"), 1);
    // A refused isolation must change nothing, so the tie is still answered and the same call can
    // succeed once the refusal is lifted.
    EXPECT_TRUE(VekIMoxParentChildren_var(axis));
    ASSERT_EQ(VekLayoutTiedFeatureExt::SetRefusing(axis.get(), false), S_OK);
    EXPECT_EQ(VekIIsolate_var(axis)->Isolate({}), S_OK);
    EXPECT_FALSE(VekIMoxParentChildren_var(axis));
    // Only the layout's planes and axes are tied: a profile and a part plane answer no tie.
    VekBaseUnknown_var profile;
    ASSERT_EQ(factory_->CreateProfile(subset_.get(), nullptr, VekOut<VekBaseUnknown>(profile)), S_OK);
    EXPECT_FALSE(VekIMoxParentChildren_var(profile));
    // A part plane does not answer the isolate interface at all, unlike an isolated layout plane,
    // which answers it with S_FALSE.
    EXPECT_FALSE(VekIIsolate_var(Plane()));
    EXPECT_EQ(VekLayoutTiedFeatureExt::SetRefusing(Plane().get(), true), E_INVALIDARG);
}

}  // namespace
