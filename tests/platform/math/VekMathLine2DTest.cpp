/*
 * Checks orthogonal projection onto a 2D line given by an origin and a direction of non-zero
 * length, then the default line and the refusal of a null direction.
 */
#include <gtest/gtest.h>

#include "VekMathLine2D.h"

TEST(VekMathLine2D, ProjectsOrthogonallyWhateverTheDirectionLength) {
    struct Case {
        VekMathPoint2D origin;
        VekMathVector2D direction;
        VekMathPoint2D point;
        VekMathPoint2D expected;
    };
    // For direction (1, 1) and point (130, 200), the offset from the origin is (30, 150), its dot
    // product 180, and 180 / 2 = 90 steps lead to (190, 140). The length cancels out, so (-3, -3)
    // gives the same point.
    const Case cases[] = {
        {{100, 50}, {0, 1}, {130, 200}, {100, 200}},   {{100, 50}, {0, -7}, {130, 200}, {100, 200}},
        {{100, 50}, {1, 0}, {130, 200}, {130, 50}},    {{100, 50}, {1, 1}, {130, 200}, {190, 140}},
        {{100, 50}, {-3, -3}, {130, 200}, {190, 140}}, {{100, 50}, {1, -1}, {130, 200}, {40, 110}},
        {{100, 50}, {-2, 2}, {130, 200}, {40, 110}},   {{100, 50}, {0, 1}, {100, 75}, {100, 75}},
        {{0, 0}, {0, 1}, {130, 200}, {0, 200}},
    };
    for (const Case& c : cases) {
        const VekMathLine2D line(c.origin, c.direction);
        VekMathPoint2D projection;
        ASSERT_EQ(line.Project(c.point, projection), S_OK);
        EXPECT_NEAR(projection.GetX(), c.expected.GetX(), 1e-9);
        EXPECT_NEAR(projection.GetY(), c.expected.GetY(), 1e-9);
    }
}

TEST(VekMathLine2D, NewLineRunsThroughTheOriginAlongX) {
    const VekMathLine2D line;
    VekMathPoint2D projection;
    ASSERT_EQ(line.Project({3, 4}, projection), S_OK);
    EXPECT_EQ(projection, VekMathPoint2D(3, 0));
}

TEST(VekMathLine2D, NullDirectionIsRefused) {
    const VekMathLine2D line({1, 2}, {0, 0});
    // The constructor accepts the null direction; the failure appears on projection.
    VekMathPoint2D projection(-5, -5);
    EXPECT_EQ(line.Project({3, 4}, projection), E_FAIL);
    EXPECT_EQ(projection, VekMathPoint2D(-5, -5));
}
