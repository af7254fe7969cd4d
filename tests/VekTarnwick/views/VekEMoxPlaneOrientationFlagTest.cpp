#include <gtest/gtest.h>

#include "VekIOrientationFlag.h"
#include "VekIZandorObjectFactory.h"
#include "VekTestProfile.h"

namespace {

// A profile, a plane and an axis made on subsets of a view, as the view's profile factory makes them.
class OrientationFlagTest : public ::testing::Test, public VekTestProfile {
protected:
    void SetUp() override {
        const VekISpecObject_var l = Line(View(), 0, 0, 10, 0);
        const VekISpecObject_var q = Point(View(), 5, 5);
        VekIZandorObjectFactory_var factory(PartContainer());
        ASSERT_TRUE(factory);
        VekBaseUnknown_var plane;
        VekBaseUnknown_var axis;
        ASSERT_EQ(factory->CreatePlane(MakeSubset(View(), {l}, 2).get(), VekOut<VekBaseUnknown>(plane)), S_OK);
        ASSERT_EQ(factory->CreateAxis(MakeSubset(View(), {q}, 0).get(), VekOut<VekBaseUnknown>(axis)), S_OK);
        objects_ = {MakeProfile(MakeSubset(View(), {l})), VekISpecObject_var(plane), VekISpecObject_var(axis)};
        for (const auto& object : objects_) ASSERT_TRUE(object);
    }
    std::vector<VekISpecObject_var> objects_;
};

// One class answers on the three types; each object keeps its own value in its own extension object.
TEST_F(OrientationFlagTest, EachObjectKeepsTheValueSetOnIt) {
    std::vector<VekIOrientationFlag_var> flags;
    int value = -3;
    for (const auto& object : objects_) {
        flags.emplace_back(object);
        ASSERT_TRUE(flags.back()) << object->GetType().str();
        EXPECT_EQ(flags.back()->GetOrientation(), 0);
        flags.back()->SetOrientation(value--);
    }
    value = -3;
    for (std::size_t i = 0; i < objects_.size(); ++i) {
        VekIOrientationFlag_var again(objects_[i]);
        EXPECT_EQ(again.get(), flags[i].get());
        EXPECT_EQ(again->GetOrientation(), value--);
    }
}

TEST_F(OrientationFlagTest, NoElementShowsTheFlag) {
    for (const auto& object : objects_) {
        VekBaseUnknown_var element(object.get());
        EXPECT_EQ(VekIOrientationFlag_var(object)->GetFlagElement(element), E_FAIL);
        EXPECT_FALSE(element);
    }
}

}  // namespace
