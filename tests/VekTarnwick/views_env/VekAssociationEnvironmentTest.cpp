// With "NO_FACE_SELECTION" set, a planar face is no entity to associate; with "VEK_CONTRACT_STATIC" set, a face is
// featurized by the host's flags instead of its contracts, and listed the same way.
#include <gtest/gtest.h>

#include "VekAssociationLayout.h"
#include "VekEnvironment.h"
#include "VekIMfBRep.h"
#include "VekISpecAttrAccess.h"
#include "VekMoxViewPlanePrivateToolbox.h"
#include "VekMoxViewsAssociationToolbox.h"

namespace association_test {
namespace {

// Before anything reads them.
const bool switchesSet = VekEnvironment::Override("NO_FACE_SELECTION", true) == S_OK &&
                         VekEnvironment::Override("VEK_CONTRACT_STATIC", true) == S_OK;

class AssociationEnvironmentTest : public ::testing::Test, public AssociationLayout {};

TEST_F(AssociationEnvironmentTest, APlanarFaceIsRefusedAndAPlaneStillAccepted) {
    // The overrides run during static initialization, before any test body. If either did not
    // return S_OK, the expectations below would describe the default behaviour, so the test stops
    // here.
    ASSERT_TRUE(switchesSet);
    VekIMoxView_var v = MakeView();
    EXPECT_EQ(VekMoxViewsAssociationToolbox::CheckEntityCompatibility(v.get(), Face(2).get()), S_FALSE);
    EXPECT_EQ(VekMoxViewsAssociationToolbox::AddViewMoxAssociation(v.get(), Face(2).get()), E_UNEXPECTED);
    // The refused call must leave nothing behind: the view is still not associative and no proxy
    // exists. The same view then accepts W(), so the switch shuts out the face only.
    EXPECT_EQ(VekMoxViewsAssociationToolbox::IsAssociativeView(v.get()), S_FALSE);
    EXPECT_FALSE(Proxy());
    EXPECT_EQ(VekMoxViewsAssociationToolbox::AddViewMoxAssociation(v.get(), W().get()), S_OK);
}

TEST_F(AssociationEnvironmentTest, AFaceIsFeaturizedByFlagsAndListed) {
    ASSERT_TRUE(switchesSet);
    VekIMoxView_var v = MakeView();
    VekISpecObject_var axisManager;
    // The face that the association toolbox refuses in the test above is accepted here, so
    // NO_FACE_SELECTION does not reach this path.
    ASSERT_EQ(
        VekMoxViewPlanePrivateToolbox::CreateAxisManager(v.get(), Face(2).get(), VekOut<VekISpecObject>(axisManager)),
        S_OK);
    VekIMfBRep_var brep(EntityOf(axisManager));
    ASSERT_TRUE(brep);
    EXPECT_EQ(IntAttr(brep.get(), "BRepMode"), 2);
    VekISpecAttrAccess_var access(brep);
    VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey("BRepOptions"));
    VekListOfInt options;
    ASSERT_EQ(access->GetListOfIntegers(key.get(), options), S_OK);
    ASSERT_EQ(options.Size(), 1);
    // Both options named in the message arrive in a single integer, and the list is read from
    // index 1, not 0.
    EXPECT_EQ(options[1], 3) << "permanent body and mono-fond";
    ASSERT_EQ(FBRepList().Size(), 1);
    // The listed entry must be the very object behind the axis manager, not a second one made for
    // the same face.
    EXPECT_TRUE(VekIsEqual(FBRepList()[1].get(), brep.get()));
}

}  // namespace
}  // namespace association_test
