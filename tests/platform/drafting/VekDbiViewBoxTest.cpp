#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "VekDbiViewBox.h"
#include "VekDbiViewBoxToolbox.h"
#include "VekDraftingTestModel.h"

namespace {

using Box = VekDbiViewBox;

std::string Text(const VekMathVector& v) {
    char buffer[96];
    std::snprintf(buffer, sizeof buffer, "(%g, %g, %g)", v.GetX() + 0.0, v.GetY() + 0.0, v.GetZ() + 0.0);
    return buffer;
}

std::string Text(const VekMathPlane& plane) {
    VekMathVector first, second;
    plane.GetDirections(first, second);
    const VekMathPoint& o = plane.GetOrigin();
    return Text(VekMathVector(o.GetX(), o.GetY(), o.GetZ())) + " " + Text(first) + " " + Text(second);
}

Box Positioned(int mode, int scheme = 0) {
    Box box;
    box.SetPositioningMode(mode);
    box.SetUnfoldingScheme(scheme);
    return box;
}

TEST(ViewBox, DefaultBoxIsTheIdentityWithPrimaryTypeOneOnTheXyPlane) {
    const Box box;
    EXPECT_TRUE(box.GetOrientation().IsIdentity());
    EXPECT_EQ(box.GetPrimaryViewType(), 1);
    EXPECT_EQ(box.GetUnfoldingScheme(), 0);
    EXPECT_EQ(box.GetPositioningMode(), Box::FirstAnglePositioning);
    double position[3] = {9, 9, 9}, dimensions[3] = {9, 9, 9};
    box.GetPosition(position);
    box.GetDimensions(dimensions);
    for (int i = 0; i < 3; ++i) {
        EXPECT_EQ(position[i], 0.0);
        EXPECT_EQ(dimensions[i], 0.0);
    }
    int type = 0;
    VekMathPlane plane;
    ASSERT_EQ(box.GetPrimaryView(type, plane), S_OK);
    EXPECT_EQ(type, 1);
    EXPECT_EQ(Text(plane), "(0, 0, 0) (1, 0, 0) (0, 1, 0)");
}

TEST(ViewBox, ProjectionPlanesFollowTheOrientationAndPassThroughThePosition) {
    struct Case {
        int type;
        const char* identity;
        const char* turned;  // box turned a quarter about z (X -> y, Y -> -x), at (1, 2, 3)
    };
    const Case cases[] = {
        {1, "(0, 0, 0) (1, 0, 0) (0, 1, 0)", "(1, 2, 3) (0, 1, 0) (-1, 0, 0)"},
        {2, "(0, 0, 0) (1, 0, 0) (0, 0, -1)", "(1, 2, 3) (0, 1, 0) (0, 0, -1)"},
        {3, "(0, 0, 0) (1, 0, 0) (0, 0, 1)", "(1, 2, 3) (0, 1, 0) (0, 0, 1)"},
        {4, "(0, 0, 0) (0, 0, -1) (0, 1, 0)", "(1, 2, 3) (0, 0, -1) (-1, 0, 0)"},
        {5, "(0, 0, 0) (0, 0, 1) (0, 1, 0)", "(1, 2, 3) (0, 0, 1) (-1, 0, 0)"},
        {6, "(0, 0, 0) (-1, 0, 0) (0, 1, 0)", "(1, 2, 3) (0, -1, 0) (-1, 0, 0)"},
    };
    Box turned;
    turned.SetOrientation(VekMath3x3Matrix(VekMathVector(0, 1, 0), VekMathVector(-1, 0, 0), VekMathVector(0, 0, 1)));
    const double at[3] = {1, 2, 3};
    turned.SetPosition(at);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        VekMathPlane plane;
        ASSERT_EQ(Box().GetProjectionPlane(c.type, plane), S_OK);
        EXPECT_EQ(Text(plane), c.identity);
        ASSERT_EQ(turned.GetProjectionPlane(c.type, plane), S_OK);
        EXPECT_EQ(Text(plane), c.turned);
    }
}

TEST(ViewBox, RelatedTypesByReferenceSidePositioningAndScheme) {
    struct Case {
        int mode;
        int scheme;
        int reference;
        int side;
        HRESULT answer;
        int related;  // 0: untouched
    };
    const Case cases[] = {
        // First angle: the view above the primary is the one seen from below.
        {0, 0, 1, 0, S_OK, 3},
        {0, 0, 1, 1, S_OK, 2},
        {0, 0, 1, 2, S_OK, 4},
        {0, 0, 1, 3, S_OK, 5},
        {1, 0, 1, 0, S_OK, 2},
        {1, 0, 1, 2, S_OK, 5},
        // Corners of the primary give isometric views, of the other projections auxiliary views.
        {0, 0, 1, 4, S_OK, 8},
        {0, 0, 1, 7, S_OK, 8},
        {0, 0, 3, 5, S_OK, 7},
        {0, 0, 6, 6, S_OK, 7},
        // A lateral view touches the primary and its opposite only.
        {0, 0, 3, 0, S_OK, 6},
        {0, 0, 3, 1, S_OK, 1},
        {0, 0, 3, 2, S_FALSE, 0},
        {0, 0, 3, 3, S_FALSE, 0},
        {0, 0, 6, 0, S_OK, 3},
        // Each quarter turn of the unfolding moves the sides on clockwise.
        {0, 1, 1, 0, S_OK, 5},
        {0, 2, 1, 0, S_OK, 2},
        {0, 3, 1, 0, S_OK, 4},
        // Refusals.
        {0, 0, 0, 0, E_INVALIDARG, 0},
        {0, 0, 7, 0, E_INVALIDARG, 0},
        {0, 0, 13, 0, E_INVALIDARG, 0},
        {0, 0, 1, -1, E_INVALIDARG, 0},
        {0, 0, 1, 8, E_INVALIDARG, 0},
        {0, 4, 1, 0, E_INVALIDARG, 0},
        {2, 0, 1, 0, E_INVALIDARG, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "mode " << c.mode << " scheme " << c.scheme << " reference " << c.reference
                                        << " side " << c.side);
        VekAssertionLog::Instance().Clear();
        int related = 0;
        EXPECT_EQ(Positioned(c.mode, c.scheme).GetRelatedViewType(c.reference, c.side, related), c.answer);
        EXPECT_EQ(related, c.related);
        EXPECT_EQ(VekAssertionLog::Instance().Records().size(), FAILED(c.answer) ? 1u : 0u);
    }
}

TEST(ViewBox, RelatedPlanesAreTheProjectionPlanesOrSeenFromTheCorner) {
    const Box box;
    int type = 0;
    VekMathPlane plane, projection;
    ASSERT_EQ(box.GetRelatedView(1, 0, type, plane), S_OK);
    ASSERT_EQ(box.GetProjectionPlane(3, projection), S_OK);
    EXPECT_EQ(type, 3);
    EXPECT_EQ(plane, projection);

    // First angle, top-left corner of the primary: seen from (1, -1, 1).
    ASSERT_EQ(box.GetRelatedView(1, 4, type, plane), S_OK);
    EXPECT_EQ(type, 8);
    VekMathVector first, second;
    plane.GetDirections(first, second);
    const VekMathVector normal = plane.GetNormal();
    const double third = 1.0 / std::sqrt(3.0);
    EXPECT_NEAR(normal.GetX(), third, 1e-12);
    EXPECT_NEAR(normal.GetY(), -third, 1e-12);
    EXPECT_NEAR(normal.GetZ(), third, 1e-12);
    EXPECT_NEAR(first.Norm(), 1.0, 1e-12);
    EXPECT_NEAR(second.Norm(), 1.0, 1e-12);
    EXPECT_NEAR(first.Dot(second), 0.0, 1e-12);

    // No view on that side: nothing is written.
    VekMathPlane untouched = projection;
    type = 0;
    EXPECT_EQ(box.GetRelatedView(3, 2, type, untouched), S_FALSE);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(untouched, projection);
}

TEST(ViewBox, ADegenerateOrientationRefusesPlanesButStillAnswersTypes) {
    Box flat;
    flat.SetOrientation(VekMath3x3Matrix(VekMathVector(1, 0, 0), VekMathVector(1, 0, 0), VekMathVector(0, 0, 1)));
    VekMathPlane plane;
    int type = 0;
    VekAssertionLog::Instance().Clear();
    EXPECT_EQ(flat.GetPrimaryView(type, plane), E_FAIL);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(flat.GetProjectionPlane(2, plane), E_FAIL);
    EXPECT_EQ(flat.GetRelatedView(1, 0, type, plane), E_FAIL);
    EXPECT_EQ(type, 0);
    EXPECT_EQ(VekAssertionLog::Instance().Count("", "Degenerate view box orientation"), 3);
    EXPECT_EQ(flat.GetRelatedViewType(1, 0, type), S_OK);
    EXPECT_EQ(type, 3);

    Box noPrimary;
    noPrimary.SetPrimaryViewType(9);
    EXPECT_EQ(noPrimary.GetPrimaryView(type, plane), E_INVALIDARG);
    EXPECT_EQ(VekAssertionLog::Instance().Count("ON INT VALUE (VAL=9)", "Not a projection view type"), 1);
}

TEST(ViewBox, TheUnfoldingSchemeIsFoundAgainFromThePrimaryAndTheViewOnItsTop) {
    for (int mode : {0, 1})
        for (int primary = 1; primary <= 6; ++primary)
            for (int scheme = 0; scheme < 4; ++scheme) {
                SCOPED_TRACE(testing::Message() << mode << " " << primary << " " << scheme);
                Box box = Positioned(mode, scheme);
                box.SetPrimaryViewType(primary);
                int top = 0;
                ASSERT_EQ(box.GetRelatedViewType(primary, 0, top), S_OK);
                int found = -1;
                // The scheme the box holds does not enter: it is what is computed.
                ASSERT_EQ(Positioned(mode).ComputeUnfoldingScheme(primary, top, found), S_OK);
                EXPECT_EQ(found, scheme);
            }
    int scheme = -1;
    VekAssertionLog::Instance().Clear();
    EXPECT_EQ(Box().ComputeUnfoldingScheme(1, 1, scheme), E_INVALIDARG);
    EXPECT_EQ(Box().ComputeUnfoldingScheme(1, 6, scheme), E_INVALIDARG);
    EXPECT_EQ(Box().ComputeUnfoldingScheme(0, 3, scheme), E_INVALIDARG);
    EXPECT_EQ(scheme, -1);
    EXPECT_EQ(VekAssertionLog::Instance().Count("ON INT VALUE (VAL=6)", "No unfolding puts this view on top"), 1);
}

TEST(ViewBox, ParameterObjectStartsFromTheDefaultBoxAndTakesTheSheetsProjection) {
    VekIDbiViewBox* raw = nullptr;
    ASSERT_EQ(VekDbiViewBoxToolbox::CreateDbiViewBoxParam(&raw), S_OK);
    VekIDbiViewBox_var param = VekIDbiViewBox_var::Adopt(raw);
    ASSERT_TRUE(param);
    Box box;
    box.SetPrimaryViewType(4);
    ASSERT_EQ(VekDbiViewBoxToolbox::ExtractViewBox(param.get(), box), S_OK);
    EXPECT_EQ(box, Box());

    VekDraftingTestModel model;
    VekISheet_var sheet = model.MakeSheet("S");
    ASSERT_EQ(sheet->SetProjectionMethod(1), S_OK);
    ASSERT_EQ(param->InitFromSheet(sheet.get()), S_OK);
    ASSERT_EQ(VekDbiViewBoxToolbox::ExtractViewBox(param.get(), box), S_OK);
    EXPECT_EQ(box, Positioned(Box::ThirdAnglePositioning));

    VekAssertionLog::Instance().Clear();
    EXPECT_EQ(param->InitFromSheet(model.MakeDrawing("D").get()), E_INVALIDARG);
    EXPECT_EQ(param->InitFromSheet(nullptr), E_INVALIDARG);
    EXPECT_EQ(VekAssertionLog::Instance().Count("ON POINTER ", "NULL handler"), 2);
    ASSERT_EQ(VekDbiViewBoxToolbox::ExtractViewBox(param.get(), box), S_OK);
    EXPECT_EQ(box, Positioned(Box::ThirdAnglePositioning)) << "a refused sheet leaves the box as it was";

    EXPECT_EQ(VekDbiViewBoxToolbox::CreateDbiViewBoxParam(nullptr), E_INVALIDARG);
    EXPECT_EQ(VekDbiViewBoxToolbox::ExtractViewBox(nullptr, box), E_INVALIDARG);
    EXPECT_EQ(VekAssertionLog::Instance().Count("ON POINTER ", ""), 2);
}

}  // namespace
