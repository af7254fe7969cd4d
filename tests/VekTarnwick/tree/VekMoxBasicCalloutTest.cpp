/*
 * Checks VekMoxBasicCallout as a plain value: it gives back the points, orientation and type it
 * was built with, and its direction is the end point minus the start point. The only thing it
 * reports is a line with both points at the origin, so the tests clear the shared log before the
 * calls whose records they count.
 */
#include <gtest/gtest.h>

#include "VekMoxBasicCallout.h"
#include "VekTestHost.h"

namespace {

using Callout = VekMoxBasicCallout;

// Casts plain ints to the enums so that a test can pass values that have no enumerator, such as
// type 5.
Callout Make(double sx, double sy, double ex, double ey, int orient = 1, int type = Callout::CalloutTypeSection) {
    return Callout(sx, sy, ex, ey, Callout::VekMoxBasicCalloutOrient(orient), Callout::VekMoxBasicCalloutType(type));
}

}  // namespace

TEST(VekMoxBasicCallout, KeepsWhatItIsGivenAndLogsOnlyALineAtTheOrigin) {
    struct Case {
        const char* what;
        double sx, sy, ex, ey;
        double dx, dy;
        int invalidDataLines;
    };
    // The first row gives the direction (4-1, 6-2) = (3, 4). The value 1e-200 is there because its
    // square is too small for a double and becomes 0, so a check by squared length would wrongly
    // take that line for one at the origin.
    const Case cases[] = {
        {"ordinary line", 1, 2, 4, 6, 3, 4, 0},
        {"both points at the origin", 0, 0, 0, 0, 0, 0, 1},
        {"equal points off the origin", 2.5, -1, 2.5, -1, 0, 0, 0},
        {"start at the origin only", 0, 0, 0, 3, 0, 3, 0},
        {"tiny coordinates are not zero", 1e-200, 0, 0, 0, -1e-200, 0, 0},
        {"negative zero is zero", -0.0, 0, 0, -0.0, 0, 0, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekTestHost::Log().Clear();
        const Callout callout = Make(c.sx, c.sy, c.ex, c.ey);
        EXPECT_EQ(VekTestHost::Log().Count("", "Invalid data."), c.invalidDataLines);
        EXPECT_EQ(VekTestHost::Log().Records().size(), static_cast<std::size_t>(c.invalidDataLines));
        // No row uses 7 as a start coordinate or 9 in a direction, so a getter that writes nothing
        // is noticed.
        double x = 7, y = 7;
        callout.GetStartPoint(x, y);
        EXPECT_EQ(x, c.sx);
        EXPECT_EQ(y, c.sy);
        callout.GetEndPoint(x, y);
        EXPECT_EQ(x, c.ex);
        EXPECT_EQ(y, c.ey);
        VekMathVector2D direction(9, 9);
        callout.GetDirection(direction);
        EXPECT_EQ(direction, VekMathVector2D(c.dx, c.dy));
    }
}

TEST(VekMoxBasicCallout, OrientationAndTypeAreStoredAsGivenAndCopiedMemberWise) {
    const Callout section = Make(1, 2, 4, 6, 0, Callout::CalloutTypeSectionCut);
    EXPECT_EQ(section.GetOrient(), 0);
    EXPECT_EQ(section.GetCalloutType(), Callout::CalloutTypeSectionCut);
    // Readers refuse unknown types; the value class keeps them as given.
    const Callout unknown = Make(1, 0, 0, 1, 1, 5);
    EXPECT_EQ(unknown.GetCalloutType(), 5);

    // Differs from section in every field, so a member that the assignment skips would show.
    Callout copy = Make(-1, -1, 1, 1, 1, Callout::CalloutTypeAuxiliary);
    copy = section;
    double x = 0, y = 0;
    copy.GetEndPoint(x, y);
    EXPECT_EQ(x, 4);
    EXPECT_EQ(y, 6);
    EXPECT_EQ(copy.GetOrient(), 0);
    EXPECT_EQ(copy.GetCalloutType(), Callout::CalloutTypeSectionCut);
    VekTestHost::Log().Clear();
    Callout moved = Make(3, 3, 3, 4);
    moved = Make(0, 1, 0, 2, 0, Callout::CalloutTypeAuxiliary);
    moved.GetStartPoint(x, y);
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
    EXPECT_EQ(moved.GetCalloutType(), Callout::CalloutTypeAuxiliary);
    EXPECT_TRUE(VekTestHost::Log().Records().empty()) << "assignment logs nothing";
}
