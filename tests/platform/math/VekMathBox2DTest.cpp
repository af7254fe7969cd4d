/*
 * Pins down the 2D bounding box: corner order, the empty state, refusal of non-finite points, and
 * union. Empty is a state of its own that reports no corners and acts as the neutral element of
 * union, while a box around a single point is a real one.
 */
#include <gtest/gtest.h>

#include <limits>

#include "VekMathBox2D.h"

namespace {

struct Corners {
    VekMathPoint2D low;
    VekMathPoint2D high;
};

Corners Read(const VekMathBox2D& box) {
    Corners corners;
    EXPECT_EQ(box.GetCorners(corners.low, corners.high), S_OK);
    return corners;
}

}  // namespace

TEST(VekMathBox2D, EmptyBoxHasNoCorners) {
    const VekMathBox2D box;
    EXPECT_TRUE(box.IsEmpty());
    // Recognisable values show that a failed query leaves both outputs alone.
    VekMathPoint2D low(1, 1);
    VekMathPoint2D high(2, 2);
    EXPECT_EQ(box.GetCorners(low, high), E_FAIL);
    EXPECT_EQ(low, VekMathPoint2D(1, 1));
    EXPECT_EQ(high, VekMathPoint2D(2, 2));
}

TEST(VekMathBox2D, TwoPointsInAnyOrderGiveLowAndHigh) {
    // These are the two diagonals of one box, taken both ways, so low and high must be picked per
    // coordinate: (3, -2) and (-1, 4) give (-1, -2) and (3, 4).
    const VekMathPoint2D pairs[][2] = {
        {{-1, -2}, {3, 4}},
        {{3, 4}, {-1, -2}},
        {{3, -2}, {-1, 4}},
        {{-1, 4}, {3, -2}},
    };
    for (const auto& pair : pairs) {
        const Corners corners = Read(VekMathBox2D(pair[0], pair[1]));
        EXPECT_EQ(corners.low, VekMathPoint2D(-1, -2));
        EXPECT_EQ(corners.high, VekMathPoint2D(3, 4));
    }
    // A single point is a box of zero size, not an empty one.
    const Corners point = Read(VekMathBox2D({5, 5}, {5, 5}));
    EXPECT_EQ(point.low, point.high);
}

TEST(VekMathBox2D, NonFinitePointsAreRefused) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    VekMathBox2D box({0, 0}, {1, 1});
    const VekMathBox2D before = box;
    EXPECT_EQ(box.AddPoint({nan, 5}), E_INVALIDARG);
    EXPECT_EQ(box.AddPoint({5, std::numeric_limits<double>::infinity()}), E_INVALIDARG);
    EXPECT_EQ(box, before);
    // A constructor returns no status, so a bad corner on either side shows up as an empty box.
    EXPECT_TRUE(VekMathBox2D({0, 0}, {nan, 1}).IsEmpty());
    EXPECT_TRUE(VekMathBox2D({nan, 0}, {0, 1}).IsEmpty());
}

TEST(VekMathBox2D, Union) {
    struct Case {
        const char* name;
        VekMathBox2D a;
        VekMathBox2D b;
        VekMathBox2D expected;
    };
    const VekMathBox2D unit({0, 0}, {1, 1});
    const Case cases[] = {
        {"empty with empty", {}, {}, {}},
        {"empty with box", {}, unit, unit},
        {"box with empty", unit, {}, unit},
        {"overlapping", unit, VekMathBox2D({0.5, -1}, {2, 0.5}), VekMathBox2D({0, -1}, {2, 1})},
        {"disjoint", unit, VekMathBox2D({-5, 3}, {-4, 4}), VekMathBox2D({-5, 0}, {1, 4})},
        {"nested", VekMathBox2D({-10, -10}, {10, 10}), unit, VekMathBox2D({-10, -10}, {10, 10})},
    };
    for (const Case& c : cases) {
        // The result must not depend on operand order. Disjoint boxes give the enclosing box, gap
        // included.
        EXPECT_EQ(c.a.Union(c.b), c.expected) << c.name;
        EXPECT_EQ(c.b.Union(c.a), c.expected) << c.name;
    }
}
