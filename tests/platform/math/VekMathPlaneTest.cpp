/*
 * Covers a 3D plane held as an origin and two directions that need be neither unit nor orthogonal.
 * The directions are stored as given and serve as parameter axes: evaluation combines them and
 * projection solves for the parameters again. Setters validate their input and leave the plane
 * unchanged on failure, whereas constructors can produce a degenerate plane, whose normal is null
 * and whose projection and distance queries fail.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "VekMathPlane.h"

namespace {

// A NaN coordinate fails here too, because its difference is not within eps.
void ExpectNear(const VekMathPoint& actual, const VekMathPoint& expected, double eps) {
    EXPECT_NEAR(actual.GetX(), expected.GetX(), eps);
    EXPECT_NEAR(actual.GetY(), expected.GetY(), eps);
    EXPECT_NEAR(actual.GetZ(), expected.GetZ(), eps);
}

void ExpectNear(const VekMathVector& actual, const VekMathVector& expected, double eps) {
    EXPECT_NEAR(actual.GetX(), expected.GetX(), eps);
    EXPECT_NEAR(actual.GetY(), expected.GetY(), eps);
    EXPECT_NEAR(actual.GetZ(), expected.GetZ(), eps);
}

// The order of the two directions matters, since the sign of the normal follows from first cross
// second.
struct PlaneCase {
    const char* name;
    VekMathPoint origin;
    VekMathVector first;
    VekMathVector second;
};

// Off-centre origins throughout; directions neither unit nor orthogonal except in the first case.
const PlaneCase planeCases[] = {
    {"orthonormal", {10, -20, 5}, {1, 0, 0}, {0, 1, 0}},
    {"scaled", {10, -20, 5}, {2, 0, 0}, {0, 0.5, 0}},
    {"skewed in xy", {-3, 7, 100}, {2, 0, 0}, {1, 3, 0}},
    {"skewed in space", {1000, 250, -40}, {1, 1, 0}, {0, 1, 1}},
    {"nearly parallel", {5, 5, 5}, {1, 0, 0}, {1, 1e-3, 0}},
};

}  // namespace

TEST(VekMathPlane, DirectionsAreKeptAsGiven) {
    for (const PlaneCase& c : planeCases) {
        VekMathPlane plane;
        ASSERT_EQ(plane.Set(c.origin, c.first, c.second), S_OK) << c.name;
        VekMathVector first;
        VekMathVector second;
        plane.GetDirections(first, second);
        EXPECT_EQ(plane.GetOrigin(), c.origin) << c.name;
        // Exact equality catches any normalising on input. With first = (2, 0, 0), u = 1 lies two
        // units from the origin, and a stored unit vector would change what every parameter means.
        EXPECT_EQ(first, c.first) << c.name;
        EXPECT_EQ(second, c.second) << c.name;

        const double origin[3] = {c.origin.GetX(), c.origin.GetY(), c.origin.GetZ()};
        const double d1[3] = {c.first.GetX(), c.first.GetY(), c.first.GetZ()};
        const double d2[3] = {c.second.GetX(), c.second.GetY(), c.second.GetZ()};
        // The array overload and the constructor must end in the same plane as the typed setter.
        VekMathPlane fromArrays;
        ASSERT_EQ(fromArrays.Set(origin, d1, d2), S_OK) << c.name;
        EXPECT_EQ(fromArrays, plane) << c.name;
        EXPECT_EQ(VekMathPlane(c.origin, c.first, c.second), plane) << c.name;
    }
}

TEST(VekMathPlane, NormalIsTheUnitCrossOfTheDirections) {
    for (const PlaneCase& c : planeCases) {
        const VekMathPlane plane(c.origin, c.first, c.second);
        // In the nearly parallel case the cross product is (0, 0, 0.001), so the normal must be
        // scaled up a thousandfold and still be of unit length to 1e-12.
        const VekMathVector normal = plane.GetNormal();
        EXPECT_NEAR(normal.Norm(), 1.0, 1e-12) << c.name;
        EXPECT_NEAR(normal.Dot(c.first), 0.0, 1e-12) << c.name;
        EXPECT_NEAR(normal.Dot(c.second), 0.0, 1e-12) << c.name;
        // The perpendicular checks would also accept the opposite normal; the positive dot product
        // settles the sign.
        EXPECT_GT(normal.Dot(c.first.Cross(c.second)), 0.0) << c.name;
    }
}

TEST(VekMathPlane, EvaluationAndProjectionRoundTrip) {
    const double parameters[][2] = {{0, 0}, {1, 0}, {0, 1}, {-2.5, 4}, {300, -125.25}};
    for (const PlaneCase& c : planeCases) {
        const VekMathPlane plane(c.origin, c.first, c.second);
        const VekMathVector normal = plane.GetNormal();
        for (const auto& uv : parameters) {
            const VekMathPoint onPlane = plane.EvalPoint(uv[0], uv[1]);
            // For the case skewed in xy with u = -2.5 and v = 4: (-3, 7, 100) + (-5, 0, 0) + (4,
            // 12, 0) = (-4, 19, 100).
            ExpectNear(onPlane, c.origin + c.first * uv[0] + c.second * uv[1], 1e-9);
            // Moving along the unit normal changes neither the parameters nor the foot point, so
            // the same expected values serve at all three offsets.
            for (double offset : {0.0, 3.0, -17.5}) {
                const VekMathPoint point = onPlane + normal * offset;
                double u = 0;
                double v = 0;
                ASSERT_EQ(plane.Project(point, u, v), S_OK) << c.name;
                // Separate dot products would be wrong for skewed directions. With (2, 0, 0) and
                // (1, 3, 0), u = v = 1 gives the offset (3, 3, 0), and 6 / 4 = 1.5 instead of 1,
                // so both parameters must be solved together. The bound is looser than for points
                // because nearly parallel directions magnify rounding about a thousandfold.
                EXPECT_NEAR(u, uv[0], 1e-6) << c.name;
                EXPECT_NEAR(v, uv[1], 1e-6) << c.name;

                VekMathPoint projection;
                ASSERT_EQ(plane.Project(point, projection), S_OK) << c.name;
                ExpectNear(projection, onPlane, 1e-9);

                double distance = -1;
                ASSERT_EQ(plane.DistanceTo(point, distance), S_OK) << c.name;
                // The distance carries no sign: the offset -17.5 must answer 17.5.
                EXPECT_NEAR(distance, std::fabs(offset), 1e-9) << c.name;
            }
        }
    }
}

TEST(VekMathPlane, FromPointAndNormalDerivesAnOrthonormalFrame) {
    // Lengths and signs vary, so the plane has to normalise the given normal while keeping its
    // side.
    const VekMathVector normals[] = {{0, 0, 1}, {0, 0, -3}, {1, 0, 0}, {0, 2, 0}, {1, 1, 1}, {-0.2, 5, 0.7}};
    const VekMathPoint origin(4, -8, 15);
    for (const VekMathVector& n : normals) {
        const VekMathPlane plane(origin, n);
        VekMathVector first;
        VekMathVector second;
        plane.GetDirections(first, second);
        EXPECT_EQ(plane.GetOrigin(), origin);
        EXPECT_NEAR(first.Norm(), 1.0, 1e-12);
        EXPECT_NEAR(second.Norm(), 1.0, 1e-12);
        EXPECT_NEAR(first.Dot(second), 0.0, 1e-12);
        // This fixes the handedness of the frame: for (0, 0, -3) the cross product must be (0, 0,
        // -1). How the frame is turned about the normal is left open here and pinned for the z = 0
        // plane below.
        ExpectNear(first.Cross(second), n * (1.0 / n.Norm()), 1e-12);
        ExpectNear(plane.GetNormal(), n * (1.0 / n.Norm()), 1e-12);
    }
    // The z = 0 plane gets the world axes back.
    VekMathVector first;
    VekMathVector second;
    VekMathPlane({0, 0, 0}, VekMathVector(0, 0, 1)).GetDirections(first, second);
    EXPECT_EQ(first, VekMathVector(1, 0, 0));
    EXPECT_EQ(second, VekMathVector(0, 1, 0));
}

TEST(VekMathPlane, NewPlaneIsTheXYPlane) {
    const VekMathPlane plane;
    VekMathVector first;
    VekMathVector second;
    plane.GetDirections(first, second);
    EXPECT_EQ(plane.GetOrigin(), VekMathPoint(0, 0, 0));
    EXPECT_EQ(first, VekMathVector(1, 0, 0));
    EXPECT_EQ(second, VekMathVector(0, 1, 0));
    EXPECT_EQ(plane.GetNormal(), VekMathVector(0, 0, 1));
}

TEST(VekMathPlane, DegenerateInputIsRefused) {
    constexpr double nan = std::numeric_limits<double>::quiet_NaN();
    struct Case {
        const char* name;
        VekMathPoint origin;
        VekMathVector first;
        VekMathVector second;
    };
    // Parallel covers opposite vectors of different length as well: (1, 2, 3) and (-2, -4, -6)
    // have a null cross product and span no plane.
    const Case cases[] = {
        {"parallel", {0, 0, 0}, {1, 0, 0}, {1, 0, 0}},        {"opposite", {0, 0, 0}, {1, 2, 3}, {-2, -4, -6}},
        {"null first", {0, 0, 0}, {0, 0, 0}, {0, 1, 0}},      {"null second", {0, 0, 0}, {1, 0, 0}, {0, 0, 0}},
        {"nan direction", {0, 0, 0}, {nan, 0, 0}, {0, 1, 0}}, {"nan origin", {nan, 0, 0}, {1, 0, 0}, {0, 1, 0}},
    };
    const VekMathPlane before({1, 2, 3}, {1, 0, 0}, {1, 1, 0});
    for (const Case& c : cases) {
        // Each case starts from a fresh valid plane, so a setter that wrote part of its input
        // before refusing would show in the comparison.
        VekMathPlane plane = before;
        EXPECT_EQ(plane.Set(c.origin, c.first, c.second), E_INVALIDARG) << c.name;
        EXPECT_EQ(plane, before) << c.name;
        // SetDirections only looks at the directions.
        const bool originOnly = std::isnan(c.origin.GetX());
        // The NaN origin case has valid directions, so it is the one that succeeds here. The
        // unchanged plane has been checked before this call, which may now alter it.
        EXPECT_EQ(plane.SetDirections(c.first, c.second), originOnly ? S_OK : E_INVALIDARG) << c.name;
    }

    VekMathPlane plane = before;
    const double d[3] = {1, 0, 0};
    EXPECT_EQ(plane.Set(nullptr, d, d), E_INVALIDARG);
    EXPECT_EQ(plane.Set(d, nullptr, d), E_INVALIDARG);
    EXPECT_EQ(plane.Set(d, d, nullptr), E_INVALIDARG);
    EXPECT_EQ(plane, before);
}

TEST(VekMathPlane, DegeneratePlaneAnswersFailures) {
    // Constructors cannot report failure, so a null normal and parallel directions both yield an
    // object that reveals its state through later queries.
    const VekMathPlane planes[] = {
        VekMathPlane({1, 2, 3}, VekMathVector(0, 0, 0)),
        VekMathPlane({1, 2, 3}, {1, 0, 0}, {2, 0, 0}),
    };
    for (const VekMathPlane& plane : planes) {
        // The null normal is the sign of a degenerate plane that can be read without a status
        // code.
        EXPECT_EQ(plane.GetNormal(), VekMathVector(0, 0, 0));
        // The preset values must survive the failed calls; a caller that ignores the status would
        // otherwise take leftovers for results.
        double u = 7;
        double v = 8;
        EXPECT_EQ(plane.Project({5, 5, 5}, u, v), E_FAIL);
        EXPECT_EQ(u, 7);
        EXPECT_EQ(v, 8);
        VekMathPoint projection(9, 9, 9);
        EXPECT_EQ(plane.Project({5, 5, 5}, projection), E_FAIL);
        EXPECT_EQ(projection, VekMathPoint(9, 9, 9));
        double distance = -1;
        EXPECT_EQ(plane.DistanceTo({5, 5, 5}, distance), E_FAIL);
        EXPECT_EQ(distance, -1);
    }
}
