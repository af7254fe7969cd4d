// The 3D annotation views of a part: made in the part container, with a plane or without.
#include <gtest/gtest.h>

#include <memory>

#include "VekINuxView.h"
#include "VekNuxViewStandIn.h"
#include "VekTestPart.h"

namespace {

class NuxViewTest : public ::testing::Test, public VekTestPart {};

TEST_F(NuxViewTest, AViewGivesANewPlaneOfItsOwnOrNone) {
    const VekMathPlane plane(VekMathPoint(3, -2, 9), VekMathVector(0, 1, 0), VekMathVector(0, 0, 1));
    VekISpecObject_var withPlane, without;
    ASSERT_EQ(VekNuxViewStandIn::AddNuxView(PartFeature(), &plane, withPlane), S_OK);
    ASSERT_EQ(VekNuxViewStandIn::AddNuxView(PartFeature(), nullptr, without), S_OK);
    EXPECT_EQ(withPlane->GetType(), "VekNuxView");
    EXPECT_EQ(withPlane->GetFeatContainer().get(), PartContainer());

    VekMathPlane* given = nullptr;
    ASSERT_EQ(VekINuxView_var(withPlane)->GetPlane(&given), S_OK);
    std::unique_ptr<VekMathPlane> owned(given);
    ASSERT_TRUE(owned);
    EXPECT_EQ(*owned, plane);
    VekMathPlane* second = nullptr;
    ASSERT_EQ(VekINuxView_var(withPlane)->GetPlane(&second), S_OK);
    std::unique_ptr<VekMathPlane> ownedSecond(second);
    EXPECT_NE(second, given) << "each call hands out a plane of the caller's own";

    VekMathPlane* none = reinterpret_cast<VekMathPlane*>(0x1);
    ASSERT_EQ(VekINuxView_var(without)->GetPlane(&none), S_OK);
    EXPECT_EQ(none, nullptr);
    EXPECT_EQ(VekINuxView_var(without)->GetPlane(nullptr), E_INVALIDARG);
}

TEST_F(NuxViewTest, ViewsAreMadeInPartsOnlyAndOnValidPlanes) {
    VekISpecObject_var made;
    EXPECT_EQ(VekNuxViewStandIn::AddNuxView(nullptr, nullptr, made), E_INVALIDARG);
    const VekMathPlane flat(VekMathPoint(), VekMathVector(1, 0, 0), VekMathVector(2, 0, 0));
    EXPECT_EQ(VekNuxViewStandIn::AddNuxView(PartFeature(), &flat, made), E_INVALIDARG);
    EXPECT_FALSE(made);
    EXPECT_EQ(PartCountOfType("VekNuxView"), 0);
}

}  // namespace
