/*
 * Checks the planar faces of bodies: what a face reads back, how it finds its body, and what
 * AddFace accepts. The tests add bodies to the fixture's part or take the one it has, and reach
 * the faces through ListFaces. A face gives its stored plane and points through VekIPlanarFace, a
 * surface plane through VekPlane, and its feature through VekIBRepAccess. The stored plane keeps
 * the origin and directions it was given, while the surface plane is derived from the normal, so
 * the two are compared with different values.
 */
#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekIBRepAccess.h"
#include "VekIBasicTool.h"
#include "VekIPlanarFace.h"
#include "VekIPrtPart.h"
#include "VekIQuibPlane.h"
#include "VekPartStandIn.h"
#include "VekPlane.h"

namespace {

class PlanarFaceTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(VekPartStandIn::CreatePart("Part1", doc_, part_), S_OK);
        VekAssertionLog::Instance().Clear();
    }
    // Uses EXPECT because GoogleTest's ASSERT macros return without a value and cannot stand in a
    // function that returns a list. After a failure the test goes on, so callers check the size
    // before they index.
    VekListValVekISpecObject_var FacesOf(const VekISpecObject_var& body) {
        VekListValVekISpecObject_var faces;
        EXPECT_EQ(VekIBasicTool_var(body)->ListFaces(faces), S_OK);
        return faces;
    }
    VekVar<VekDocument> doc_;
    VekISpecObject_var part_;
};

// An off-centre box: each face's stored plane, outward normal, polygon and surface plane, face by face.
TEST_F(PlanarFaceTest, FacesOfABoxReadBackTheirPlanesPointsAndSurfaces) {
    const VekMathPoint low(10, 20, 30), high(14, 25, 36);
    VekISpecObject_var body;
    ASSERT_EQ(VekPartStandIn::AddBox(part_.get(), "Box", low, high, body), S_OK);
    struct Expected {
        VekMathPlane plane;
        VekMathVector normal;
        double offset;  // signed distance of the face's plane from (0, 0, 0) along the normal
    };
    const VekMathVector x(1, 0, 0), y(0, 1, 0), z(0, 0, 1);
    // Rows follow the order of ListFaces: low and high z, then y, then x. The order of the two
    // directions turns the normal outwards; in the first row (0,1,0) x (1,0,0) gives (0,0,-1), and
    // the corner (10,20,30) measured along it gives the offset -30.
    const Expected expected[] = {
        {VekMathPlane(low, y, x), {0, 0, -1}, -30}, {VekMathPlane(VekMathPoint(10, 20, 36), x, y), {0, 0, 1}, 36},
        {VekMathPlane(low, x, z), {0, -1, 0}, -20}, {VekMathPlane(VekMathPoint(10, 25, 30), z, x), {0, 1, 0}, 25},
        {VekMathPlane(low, z, y), {-1, 0, 0}, -10}, {VekMathPlane(VekMathPoint(14, 20, 30), y, z), {1, 0, 0}, 14},
    };
    const VekListValVekISpecObject_var faces = FacesOf(body);
    ASSERT_EQ(faces.Size(), 6);
    for (int i = 1; i <= 6; ++i) {
        SCOPED_TRACE(i);
        const Expected& e = expected[i - 1];
        VekIPlanarFace_var face(faces[i]);
        ASSERT_TRUE(face);
        VekMathPlane stored;
        ASSERT_EQ(face->GetFacePlane(stored), S_OK);
        EXPECT_EQ(stored, e.plane);
        VekMathVector normal;
        ASSERT_EQ(face->GetNormal(normal), S_OK);
        EXPECT_EQ(normal, e.normal);

        VekListOfMathPoint points;
        ASSERT_EQ(face->GetPoints(points), S_OK);
        ASSERT_EQ(points.Size(), 4);
        for (const VekMathPoint& p : points) {
            // Starts off zero, so that a DistanceTo that writes nothing cannot pass the check
            // below.
            double d = 1.0;
            ASSERT_EQ(stored.DistanceTo(p, d), S_OK);
            EXPECT_EQ(d, 0.0);
            EXPECT_TRUE(p.GetX() >= 10 && p.GetX() <= 14 && p.GetY() >= 20 && p.GetY() <= 25 && p.GetZ() >= 30 &&
                        p.GetZ() <= 36);
        }
        // The polygon turns counter-clockwise around the outward normal.
        EXPECT_GT((points[2] - points[1]).Cross(points[3] - points[2]).Dot(e.normal), 0.0);

        // The surface: the foot of the perpendicular from the origin, directions derived from the normal.
        VekPlane_var surface(faces[i]);
        ASSERT_TRUE(surface);
        VekMathPlane plane;
        ASSERT_EQ(surface->GetMathPlane(plane), S_OK);
        // For the first row the foot is (0,0,-1) * -30 = (0,0,30), not the corner (10,20,30) that
        // the stored plane has as its origin.
        EXPECT_EQ(plane, VekMathPlane(VekMathPoint() + e.normal * e.offset, e.normal));
        EXPECT_EQ(plane.GetOrigin(), VekMathPoint() + e.normal * e.offset);
        EXPECT_EQ(plane.GetNormal(), e.normal);
        EXPECT_FALSE(VekIQuibPlane_var(faces[i]));
    }
}

TEST_F(PlanarFaceTest, FaceReachesItsBodyAndTellsElementsApart) {
    VekListValVekISpecObject_var bodies;
    ASSERT_EQ(VekIPrtPart_var(part_)->ListBodies(bodies), S_OK);
    const VekListValVekISpecObject_var faces = FacesOf(bodies[1]);
    ASSERT_GE(faces.Size(), 2);
    // first and again are separate handles made from the same face, so equality has to come from
    // the element and not from the handle.
    VekIBRepAccess_var first(faces[1]), again(faces[1]), second(faces[2]);
    ASSERT_TRUE(first);
    VekISpecObject_var feature;
    ASSERT_EQ(first->GetFeature(feature), S_OK);
    EXPECT_EQ(feature->GetImpl(), bodies[1]->GetImpl());
    EXPECT_TRUE(first->IsSameElement(again.get()));
    EXPECT_FALSE(first->IsSameElement(second.get()));
    EXPECT_FALSE(first->IsSameElement(nullptr));
}

TEST_F(PlanarFaceTest, AddFaceKeepsAnyPolygonOnItsPlaneAndRefusesTheRest) {
    VekISpecObject_var body;
    ASSERT_EQ(VekPartStandIn::AddBody(part_.get(), "Sheet", body), S_OK);
    // Neither direction has unit length: the first measures the square root of 2, the second 2. A
    // plane normalised on the way in would therefore come back with other directions.
    const VekMathPlane slanted(VekMathPoint(5, 5, 5), VekMathVector(1, 1, 0), VekMathVector(0, 0, 2));
    VekListOfMathPoint triangle;
    triangle.Append(slanted.EvalPoint(0, 0));
    triangle.Append(slanted.EvalPoint(3, 0));
    triangle.Append(slanted.EvalPoint(0, 2));
    VekISpecObject_var face;
    ASSERT_EQ(VekPartStandIn::AddFace(body.get(), slanted, triangle, face), S_OK);
    VekMathPlane read;
    ASSERT_EQ(VekIPlanarFace_var(face)->GetFacePlane(read), S_OK);
    EXPECT_EQ(read, slanted);  // kept as given: neither normalised nor made orthogonal
    VekListOfMathPoint points;
    ASSERT_EQ(VekIPlanarFace_var(face)->GetPoints(points), S_OK);
    ASSERT_EQ(points.Size(), 3);
    for (int i = 1; i <= 3; ++i) EXPECT_EQ(points[i], triangle[i]);

    // Copies the good triangle and adds a fourth point lifted off the plane by half its normal, so
    // one bad point has to be enough for a refusal.
    VekListOfMathPoint offPlane = triangle;
    offPlane.Append(slanted.EvalPoint(1, 1) + slanted.GetNormal() * 0.5);
    VekListOfMathPoint two;
    two.Append(triangle[1]);
    two.Append(triangle[2]);
    const VekMathPlane parallel(VekMathPoint(), VekMathVector(1, 0, 0), VekMathVector(-3, 0, 0));
    struct Case {
        const char* what;
        VekBaseUnknown* body;
        // References to the locals above, which therefore have to outlive the table.
        const VekMathPlane& plane;
        const VekListOfMathPoint& points;
        const char* message;
    };
    const Case cases[] = {
        {"null body", nullptr, slanted, triangle, "Not a body"},
        {"part as body", part_.get(), slanted, triangle, "Not a body"},
        {"degenerate plane", body.get(), parallel, triangle, "Degenerate plane"},
        {"two points", body.get(), slanted, two, "A face needs three points"},
        {"point off the plane", body.get(), slanted, offPlane, "A point of the face is off its plane"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekAssertionLog::Instance().Clear();
        VekISpecObject_var refused;
        EXPECT_EQ(VekPartStandIn::AddFace(c.body, c.plane, c.points, refused), E_INVALIDARG);
        EXPECT_FALSE(refused);
        ASSERT_EQ(VekAssertionLog::Instance().Records().size(), 1u);
        EXPECT_EQ(VekAssertionLog::Instance().Records()[0].message, c.message);
    }
    // The one face is the triangle accepted earlier; the five refusals left nothing on the body.
    EXPECT_EQ(FacesOf(body).Size(), 1);
}

}  // namespace
