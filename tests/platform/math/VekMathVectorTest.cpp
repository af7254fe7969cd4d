/*
 * Checks 3D and 2D vectors: the right-handed cross product, normalisation, parallelism within an
 * angular tolerance, and the signed angle between 2D vectors in degrees, counter-clockwise
 * positive and within (-180, 180]. Null and non-finite input must end in a defined answer:
 * normalisation fails and leaves the vector alone, parallelism is false, and the angle is zero.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VekDrwTolerance.h"
#include "VekMathConstants.h"
#include "VekMathVector.h"
#include "VekMathVector2D.h"

namespace {

constexpr double notANumber = std::numeric_limits<double>::quiet_NaN();

// Reads the bounds from the same table the drafting code uses, so the cases below follow if a
// value there changes.
double Tolerance(int index) {
    double value = 0.0;
    EXPECT_EQ(GetDrwTolerance(index, value), S_OK);
    return value;
}

}  // namespace

TEST(VekMathVector, CrossIsRightHandedAndOrthogonal) {
    const VekMathVector x(1, 0, 0);
    const VekMathVector y(0, 1, 0);
    EXPECT_EQ(x.Cross(y), VekMathVector(0, 0, 1));
    EXPECT_EQ(y.Cross(x), VekMathVector(0, 0, -1));

    const VekMathVector a(1, 2, 3);
    const VekMathVector b(-4, 0.5, 2);
    // The product is (2.5, -14, 8.5); against a this gives 2.5 - 28 + 25.5 = 0.
    const VekMathVector c = a.Cross(b);
    EXPECT_NEAR(c.Dot(a), 0.0, 1e-12);
    EXPECT_NEAR(c.Dot(b), 0.0, 1e-12);
}

TEST(VekMathVector, NormalizeKeepsDirectionOrRefusesNull) {
    // This is the length at or below which a vector may count as null; half of it must be refused.
    const double zero = Tolerance(3);
    struct Case {
        VekMathVector input;
        HRESULT expected;
    };
    // Lengths near 1e-6 and 1e8 must both normalise, so the null check has to sit well below the
    // first.
    const Case cases[] = {
        {{3, 0, -4}, S_OK},
        {{1e-6, 2e-6, 0}, S_OK},
        {{1e8, -1e8, 1e8}, S_OK},
        {{0, 0, 0}, E_FAIL},
        {{zero / 2, 0, 0}, E_FAIL},
        {{notANumber, 1, 0}, E_FAIL},
        {{std::numeric_limits<double>::infinity(), 0, 0}, E_FAIL},
    };
    for (const Case& c : cases) {
        VekMathVector v = c.input;
        ASSERT_EQ(v.Normalize(), c.expected);
        if (SUCCEEDED(c.expected)) {
            EXPECT_NEAR(v.Norm(), 1.0, 1e-12);
            // The cross product measures sideways drift. It grows with the input length, so the
            // bound is scaled by it; the positive dot product below then rules out a reversed
            // vector.
            EXPECT_NEAR(v.Cross(c.input).Norm(), 0.0, 1e-12 * c.input.Norm());
            EXPECT_GT(v.Dot(c.input), 0.0);
        } else {
            // Refused vectors stay as they were (compare coordinates so that NaN inputs are handled).
            EXPECT_EQ(std::isnan(v.GetX()), std::isnan(c.input.GetX()));
            // NaN is unequal even to itself, so plain equality would fail for a vector that was
            // left untouched.
            EXPECT_TRUE(std::isnan(c.input.GetX()) || v == c.input);
        }
    }
}

TEST(VekMathVector, ParallelismWithinTheAngularTolerance) {
    // The tolerance is an angle in radians, as its use in cos and sin below shows.
    const double angle = Tolerance(2);
    struct Case {
        VekMathVector a;
        VekMathVector b;
        bool parallel;
    };
    // Opposite directions count as parallel, and length plays no part. A null vector has no
    // direction, so it is parallel to nothing, not even to another null vector.
    const Case cases[] = {
        {{1, 2, 3}, {2, 4, 6}, true},
        {{1, 2, 3}, {-0.5, -1, -1.5}, true},
        {{1, 0, 0}, {std::cos(angle / 10), std::sin(angle / 10), 0}, true},
        {{1, 0, 0}, {std::cos(angle * 10), std::sin(angle * 10), 0}, false},
        {{1, 0, 0}, {0, 0, 1}, false},
        {{1, 0, 0}, {1, 1, 0}, false},
        {{0, 0, 0}, {1, 0, 0}, false},
        {{1, 0, 0}, {0, 0, 0}, false},
        {{0, 0, 0}, {0, 0, 0}, false},
        {{notANumber, 0, 0}, {1, 0, 0}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.a.IsParallel(c.b), c.parallel);
        // Swapping the operands must not change the answer, which matters when one of them is null
        // or NaN.
        EXPECT_EQ(c.b.IsParallel(c.a), c.parallel);
    }
}

TEST(VekMathVector2D, AngleToOverQuadrantsAndTheHalfTurn) {
    struct Case {
        VekMathVector2D from;
        VekMathVector2D to;
        double degrees;
    };
    // The entry with -0.0 guards the edge of the range: atan2 answers minus pi for a negative zero
    // over a negative number, yet a half turn must read +180.
    const Case cases[] = {
        {{1, 0}, {1, 0}, 0},       {{1, 0}, {1, 1}, 45},     {{1, 0}, {0, 1}, 90},    {{1, 0}, {-1, 1}, 135},
        {{1, 0}, {-1, 0}, 180},    {{1, 0}, {-1, -1}, -135}, {{1, 0}, {0, -1}, -90},  {{1, 0}, {1, -1}, -45},
        {{0, 1}, {10, 0}, -90},    {{0, 1}, {-10, 0}, 90},   {{3, 0}, {0, 0.5}, 90},  {{-1, 0}, {1, 0}, 180},
        {{1, 0}, {-1, -0.0}, 180}, {{0, -1}, {0, 1}, 180},   {{-1, -1}, {1, 1}, 180}, {{0, 1}, {1, 0}, -90},
        {{-1, 0}, {0, -1}, 90},
    };
    for (const Case& c : cases) {
        EXPECT_NEAR(c.from.AngleTo(c.to), c.degrees, 1e-12)
            << "(" << c.from.GetX() << ", " << c.from.GetY() << ") to (" << c.to.GetX() << ", " << c.to.GetY() << ")";
    }
}

TEST(VekMathVector2D, AngleToStaysInTheHalfOpenRange) {
    // Just short of the half turn on either side stays on its own side of the boundary.
    EXPECT_LT(VekMathVector2D(1, 0).AngleTo({-1, -1e-9}), -179.9);
    // The tiny y turns the vector about 6e-8 degrees short of the half turn, so the sign must
    // follow the side.
    EXPECT_GT(VekMathVector2D(1, 0).AngleTo({-1, 1e-9}), 179.9);

    // Sweep both vectors round the circle; the answer is the difference of their angles brought into (-180, 180].
    for (int a = -360; a <= 360; a += 15) {
        for (int b = -360; b <= 360; b += 15) {
            const double ra = a * VekPI / 180.0;
            const double rb = b * VekPI / 180.0;
            // The lengths 2 and 0.5 must cancel out of the angle.
            const VekMathVector2D from(2 * std::cos(ra), 2 * std::sin(ra));
            const VekMathVector2D to(0.5 * std::cos(rb), 0.5 * std::sin(rb));
            // The % operator keeps the sign of the dividend, hence the added 360. From a = 90 to b
            // = -30: -120 becomes 240, which the step below turns back into -120.
            int expected = ((b - a) % 360 + 360) % 360;
            if (expected > 180) {
                expected -= 360;
            }
            const double angle = from.AngleTo(to);
            // The range is checked for half turns as well: rounding may give a value just above
            // -180, but not -180 itself.
            EXPECT_GT(angle, -180.0) << a << " to " << b;
            EXPECT_LE(angle, 180.0) << a << " to " << b;
            if (expected == 180) {
                // Rounding may put the half turn a hair to either side; either way it is the half turn.
                EXPECT_NEAR(std::fabs(angle), 180.0, 1e-9) << a << " to " << b;
            } else {
                EXPECT_NEAR(angle, expected, 1e-9) << a << " to " << b;
            }
        }
    }
}

TEST(VekMathVector2D, AngleToANullOrInvalidVectorIsZero) {
    // Zero is also the true angle of equal directions, so a caller that must tell the two apart
    // has to check the vectors first.
    EXPECT_EQ(VekMathVector2D(0, 0).AngleTo({1, 0}), 0.0);
    EXPECT_EQ(VekMathVector2D(1, 0).AngleTo({0, 0}), 0.0);
    EXPECT_EQ(VekMathVector2D(notANumber, 0).AngleTo({1, 0}), 0.0);
}

TEST(VekMathVector2D, NormalizeRefusesNull) {
    VekMathVector2D v(0, 0);
    EXPECT_EQ(v.Normalize(), E_FAIL);
    EXPECT_EQ(v, VekMathVector2D(0, 0));

    VekMathVector2D w(-3, 4);
    ASSERT_EQ(w.Normalize(), S_OK);
    // The length is 5, from 9 + 16 = 25.
    EXPECT_NEAR(w.GetX(), -0.6, 1e-15);
    EXPECT_NEAR(w.GetY(), 0.8, 1e-15);
}
