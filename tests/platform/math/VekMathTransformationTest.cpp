/*
 * Checks affine transformations made of a 3x3 matrix and a translation: inversion, composition,
 * effect on points, vectors and planes, coefficient layout and the tolerant identity test. Points
 * take the matrix and then the translation, vectors the matrix alone. Shorter tests cover the
 * matrix class itself and 2D translations. Refused calls are expected to leave their target as it
 * was.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VekDrwTolerance.h"
#include "VekMathConstants.h"
#include "VekMathTransformation.h"
#include "VekMathTransformation2D.h"

namespace {

double Tolerance(int index) {
    double value = 0.0;
    EXPECT_EQ(GetDrwTolerance(index, value), S_OK);
    return value;
}

// Builds a right-handed rotation about an axis through the world origin, followed by the
// translation. The axis may have any length that can be normalised. About z by 90 degrees, c = 0
// and s = 1, so the first column is (0, 1, 0) and x turns into y.
VekMathTransformation Rotation(const VekMathVector& axis, double degrees, const VekMathVector& translation) {
    VekMathVector k = axis;
    // The matrix formula holds for a unit axis; a longer one would add scale and shear.
    EXPECT_EQ(k.Normalize(), S_OK);
    const double a = degrees * VekPI / 180.0;
    const double c = std::cos(a);
    const double s = std::sin(a);
    const double x = k.GetX();
    const double y = k.GetY();
    const double z = k.GetZ();
    // Rodrigues' rotation matrix, by rows.
    const VekMath3x3Matrix m({c + x * x * (1 - c), x * y * (1 - c) - z * s, x * z * (1 - c) + y * s,
                              y * x * (1 - c) + z * s, c + y * y * (1 - c), y * z * (1 - c) - x * s,
                              z * x * (1 - c) - y * s, z * y * (1 - c) + x * s, c + z * z * (1 - c)});
    return {m, translation};
}

void ExpectNear(const VekMathPoint& actual, const VekMathPoint& expected, double eps) {
    EXPECT_NEAR(actual.GetX(), expected.GetX(), eps);
    EXPECT_NEAR(actual.GetY(), expected.GetY(), eps);
    EXPECT_NEAR(actual.GetZ(), expected.GetZ(), eps);
}

}  // namespace

TEST(VekMathTransformation, InverseAndCompositionRoundTrip) {
    struct Case {
        const char* name;
        VekMathTransformation t;
    };
    // The small uniform scale has determinant 1e-9 and must still be invertible, so a small
    // determinant alone does not mean singular. The mirror adds a negative determinant.
    const Case cases[] = {
        {"identity", VekMathTransformation()},
        {"translation", VekMathTransformation(VekMathVector(10, -20, 30))},
        {"rotation", Rotation({0, 0, 1}, 30, {5, 6, 7})},
        {"oblique rotation", Rotation({1, -2, 0.5}, 123, {-400, 250, 1000})},
        {"shear and scale", {VekMath3x3Matrix({2, 0.5, 0, 0, 3, -1, 0.25, 0, 0.5}), {1, 2, 3}}},
        {"small uniform scale", {VekMath3x3Matrix({1e-3, 0, 0, 0, 1e-3, 0, 0, 0, 1e-3}), {0.5, 0, 0}}},
        {"mirror", {VekMath3x3Matrix({1, 0, 0, 0, -1, 0, 0, 0, 1}), {0, 100, 0}}},
    };
    const VekMathPoint points[] = {{0, 0, 0}, {1, 2, 3}, {-750, 20, 999}};
    for (const Case& c : cases) {
        VekMathTransformation inverse;
        // The inverse translation is minus the inverse matrix applied to the original translation,
        // not just its negative. For the small scale with translation 0.5 that is -0.5 * 1000 =
        // -500.
        ASSERT_EQ(c.t.ComputeInverse(inverse), S_OK) << c.name;
        EXPECT_TRUE((inverse * c.t).IsIdentity()) << c.name;
        EXPECT_TRUE((c.t * inverse).IsIdentity()) << c.name;
        for (const VekMathPoint& p : points) {
            ExpectNear(inverse * (c.t * p), p, 1e-9);
            // Here the composed transformation is applied to the point, whereas the line above
            // applies the two in turn.
            ExpectNear((c.t * inverse) * p, p, 1e-9);
        }
    }
}

TEST(VekMathTransformation, CompositionAppliesTheRightOperandFirst) {
    const VekMathTransformation rotate = Rotation({0, 0, 1}, 90, {0, 0, 0});
    const VekMathTransformation move(VekMathVector(10, 0, 0));
    // Rotating first takes (1, 0, 0) to (0, 1, 0) and then to (10, 1, 0). Moving first gives (11,
    // 0, 0), which turns into (0, 11, 0).
    ExpectNear((move * rotate) * VekMathPoint(1, 0, 0), {10, 1, 0}, 1e-12);
    ExpectNear((rotate * move) * VekMathPoint(1, 0, 0), {0, 11, 0}, 1e-12);
    EXPECT_FALSE((move * rotate).IsIdentity());
}

TEST(VekMathTransformation, VectorsAndPlanesAreMoved) {
    // A quarter turn about z combined with a scale of 2. The entries are small integers, so the
    // results below can be compared exactly.
    const VekMathTransformation t(VekMath3x3Matrix({0, -2, 0, 2, 0, 0, 0, 0, 2}), {1, 1, 1});
    // Vectors feel the matrix only.
    EXPECT_EQ(t * VekMathVector(1, 0, 0), VekMathVector(0, 2, 0));

    const VekMathPlane plane({1, 0, 0}, {1, 0, 0}, {0, 1, 0});
    const VekMathPlane moved = t * plane;
    VekMathVector first;
    VekMathVector second;
    moved.GetDirections(first, second);
    // The origin is carried as a point: (1, 0, 0) becomes (0, 2, 0), and the translation (1, 1, 1)
    // makes it (1, 3, 1).
    EXPECT_EQ(moved.GetOrigin(), VekMathPoint(1, 3, 1));
    // Directions are carried as vectors and keep the scale the matrix gives them.
    EXPECT_EQ(first, VekMathVector(0, 2, 0));
    EXPECT_EQ(second, VekMathVector(-2, 0, 0));
    // The moved directions have the cross product (0, 0, 4), yet the normal is of unit length
    // again.
    EXPECT_EQ(moved.GetNormal(), VekMathVector(0, 0, 1));
}

TEST(VekMathTransformation, SingularMatricesHaveNoInverse) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    // In order: all zero, second row twice the first, third row the sum of the first two, and a
    // NaN entry. Ordered comparisons with NaN are false, so a check that merely asks whether the
    // determinant is below a bound would let the last one through.
    const VekMath3x3Matrix singular[] = {
        VekMath3x3Matrix({0, 0, 0, 0, 0, 0, 0, 0, 0}),
        VekMath3x3Matrix({1, 2, 3, 2, 4, 6, 0, 0, 1}),
        VekMath3x3Matrix({1, 0, 0, 0, 1, 0, 1, 1, 0}),
        VekMath3x3Matrix({nan, 0, 0, 0, 1, 0, 0, 0, 1}),
    };
    // A translation that differs from the identity and from the expected answers makes any write
    // to the output visible.
    const VekMathTransformation untouched(VekMathVector(4, 5, 6));
    for (const VekMath3x3Matrix& m : singular) {
        VekMathTransformation inverse = untouched;
        EXPECT_EQ(VekMathTransformation(m, {1, 2, 3}).ComputeInverse(inverse), E_FAIL);
        EXPECT_EQ(inverse, untouched);
    }
}

TEST(VekMathTransformation, CoefficientsAreMatrixRowsThenTranslation) {
    const double coefficients[12] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12};
    VekMathTransformation t;
    ASSERT_EQ(t.SetCoefficients(coefficients, 12), S_OK);
    // The x axis picks the first matrix column (1, 4, 7), and adding the translation (10, 11, 12)
    // gives (11, 15, 19). Reading the entries by columns would give (11, 13, 15).
    EXPECT_EQ(t * VekMathPoint(1, 0, 0), VekMathPoint(11, 15, 19));
    EXPECT_EQ(t * VekMathPoint(0, 1, 0), VekMathPoint(12, 16, 20));
    double read[12] = {};
    ASSERT_EQ(t.GetCoefficients(read, 12), S_OK);
    for (int i = 0; i < 12; ++i) {
        EXPECT_EQ(read[i], coefficients[i]) << i;
    }

    // The count must be exactly 12. A bare matrix of 9 is not accepted, and neither is a larger or
    // negative count.
    for (int count : {0, 9, 11, 13, -12}) {
        VekMathTransformation unchanged;
        EXPECT_EQ(unchanged.SetCoefficients(coefficients, count), E_INVALIDARG) << count;
        // Equality is used instead of IsIdentity, which would overlook changes within tolerance.
        EXPECT_TRUE(unchanged == VekMathTransformation()) << count;
        // Room for 13 values keeps the largest count tried inside the buffer.
        double out[13] = {};
        EXPECT_EQ(t.GetCoefficients(out, count), E_INVALIDARG) << count;
        EXPECT_EQ(out[0], 0.0) << count;
    }
    EXPECT_EQ(t.SetCoefficients(nullptr, 12), E_INVALIDARG);
    EXPECT_EQ(t.GetCoefficients(nullptr, 12), E_INVALIDARG);
}

TEST(VekMathTransformation, IdentityWithinTolerance) {
    // Two bounds apply: index 1 limits the translation and index 3 the deviation of matrix
    // entries.
    const double distance = Tolerance(1);
    const double zero = Tolerance(3);
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        VekMathTransformation t;
        bool identity;
    };
    // The values keep a factor of two or more from each bound, so the answer exactly on a bound is
    // not fixed here. Non-finite entries must count as not identity.
    const Case cases[] = {
        {"identity", VekMathTransformation(), true},
        {"translation below the smallest distance", VekMathTransformation(VekMathVector(distance / 2, 0, 0)), true},
        {"translation above the smallest distance", VekMathTransformation(VekMathVector(0, 0, 2 * distance)), false},
        {"matrix within numeric zero", {VekMath3x3Matrix({1 + zero / 2, 0, 0, 0, 1, 0, 0, 0, 1}), {}}, true},
        {"matrix beyond numeric zero", {VekMath3x3Matrix({1, 0, 0, 10 * zero, 1, 0, 0, 0, 1}), {}}, false},
        {"not finite", {VekMath3x3Matrix({nan, 0, 0, 0, 1, 0, 0, 0, 1}), {}}, false},
        {"not finite translation", VekMathTransformation(VekMathVector(nan, 0, 0)), false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(c.t.IsIdentity(), c.identity) << c.name;
    }
}

TEST(VekMath3x3Matrix, CoefficientCountsAreChecked) {
    const double coefficients[9] = {2, 0, 0, 0, 3, 0, 0, 0, 4};
    VekMath3x3Matrix m;
    ASSERT_EQ(m.SetCoefficients(coefficients, 9), S_OK);
    // For a diagonal matrix the determinant is the product 2 * 3 * 4 = 24, exact in double.
    EXPECT_EQ(m.Determinant(), 24);
    EXPECT_EQ(m.SetCoefficients(coefficients, 8), E_INVALIDARG);
    EXPECT_EQ(m.SetCoefficients(nullptr, 9), E_INVALIDARG);
    double read[9] = {};
    EXPECT_EQ(m.GetCoefficients(read, 10), E_INVALIDARG);
    ASSERT_EQ(m.GetCoefficients(read, 9), S_OK);
    EXPECT_EQ(VekMath3x3Matrix(std::to_array(read)), m);
    // Columns constructor: the three vectors are the images of the axes.
    const VekMath3x3Matrix columns({1, 2, 3}, {4, 5, 6}, {7, 8, 10});
    // The y axis must return the second vector. Had the vectors been taken as rows, the answer
    // would be (2, 5, 8).
    EXPECT_EQ(columns * VekMathVector(0, 1, 0), VekMathVector(4, 5, 6));
}

TEST(VekMathTransformation2D, TranslationsMovePointsNotVectors) {
    // The translation by (0, -2y) takes (x, y) to (x, -y).
    const VekMathPoint2D p(3, 4);
    // This equals a mirror image for this one point, 4 - 8 = -4; points with another y would not
    // be mirrored.
    const VekMathTransformation2D mirrorY(VekMathVector2D(0, -2 * p.GetY()));
    EXPECT_EQ(mirrorY * p, VekMathPoint2D(3, -4));
    EXPECT_EQ(mirrorY * VekMathVector2D(1, 1), VekMathVector2D(1, 1));
    EXPECT_EQ(VekMathTransformation2D() * p, p);

    const VekMathTransformation2D a(VekMathVector2D(1, 2));
    const VekMathTransformation2D b(VekMathVector2D(-5, 10));
    EXPECT_EQ((a * b) * p, a * (b * p));
    // Composed translations add up, (1 - 5, 2 + 10) = (-4, 12), so operand order makes no
    // difference here, unlike in the 3D case with a rotation.
    EXPECT_EQ((a * b).GetTranslation(), VekMathVector2D(-4, 12));
}
