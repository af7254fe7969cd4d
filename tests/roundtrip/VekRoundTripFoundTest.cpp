// Sequences the round trip found failing, shrunk and kept as ordinary tests of the mended behaviour: each must now
// hold under every check of a round trip.
#include <gtest/gtest.h>

#include <ostream>

#include "VekRoundTripRunner.h"

namespace roundtrip {
namespace {

std::string Why(const Failure& failure) {
    return "step " + std::to_string(failure.step) + ", " + failure.check + ": " + failure.detail;
}

// The second arc is not asked while it is imported (its view is already out of date because of the first), so no
// record holds its status; the undo deletes it, which forces it up to date, and the redo must not keep that.
TEST(RoundTripFound, AnArcBroughtBackByRedoIsAsOutOfDateAsItWas) {
    const Sequence steps = {
        Step("ImportArc").Sheet(1).View(1).Plane(3).X(30).Y(5).Radius(2),
        Step("ImportArc").Sheet(1).View(1).Plane(1).X(5).Y(5).Radius(10),
    };
    const Failure failure = Play(steps);
    EXPECT_FALSE(failure) << Why(failure);
}

// Once every sheet was deleted and one added, the layout has sheets but no current one: it takes sheets again.
TEST(RoundTripFound, ALayoutWhoseSheetsWereAllDeletedTakesNewSheetsAgain) {
    const Sequence steps = {
        Step("DeleteSheet").Sheet(1),
        Step("CreateSheet").Format("A0"),
        Step("CreateSheet").Format("A2"),
    };
    const Failure failure = Play(steps);
    EXPECT_FALSE(failure) << Why(failure);
}

// A view whose reference was deleted keeps its alignment direction; positioned on another view it must align
// along the direction to that view, not along the one it kept.
TEST(RoundTripFound, AViewWhoseReferenceWentIsPositionedAnewOnAnother) {
    const Sequence steps = {
        Step("CreateDetailSheet").Format("A4"),
        Step("CreateDetailSheet").Format("A4"),
        Step("CreateSheet").Format("A4"),
        Step("DeleteView").Sheet(4).View(2),
        Step("DeleteSheet").Sheet(1),
        Step("PlaceView").Sheet(3).Type(14).X(150).Y(120).Scale(4),
        Step("PlaceView").Sheet(3).Type(4).X(90).Y(200).Scale(4),
        Step("PlaceView").Sheet(3).Type(0).X(100).Y(10).Scale(4),
        Step("CreateViewSet").Sheet(3),
        Step("AddPrimaryView").Sheet(3).Set(1),
        Step("DeleteSheet").Sheet(1),
        Step("DeleteView").Sheet(2).View(1),
        Step("Undo"),
        Step("PositionView").Sheet(2).View(5).TargetView(2),
        Step("DeleteView").Sheet(2).View(2),
        Step("PositionView").Sheet(2).View(4).TargetView(1),
    };
    const Failure failure = Play(steps);
    EXPECT_FALSE(failure) << Why(failure);
}

// Found while their mends were under way elsewhere; kept as the round trip found them.
struct Mended {
    const char* name;
    Sequence steps;
};

void PrintTo(const Mended& mended, std::ostream* out) { *out << mended.name; }

class RoundTripMended : public ::testing::TestWithParam<Mended> {};

TEST_P(RoundTripMended, HoldsUnderEveryCheck) {
    const Failure failure = Play(GetParam().steps);
    EXPECT_FALSE(failure) << Why(failure);
}

INSTANTIATE_TEST_SUITE_P(
    Faults, RoundTripMended,
    ::testing::Values(
        // A view of a type that follows its sketch's support goes out of date when the support does.
        Mended{
            "ViewFollowsItsSupport",
            {Step("PlaceView").Sheet(1).Type(10).X(170).Y(50).Scale(1), Step("AttachView").Sheet(1).View(3).Plane(1)}},
        // Placing a view logs nothing.
        Mended{"PlacingLogsNothing", {Step("PlaceView").Sheet(1).Type(2).X(20).Y(350).Scale(2)}},
        // The redo of a sheet deletion tells nobody while it replays.
        Mended{"RedoOfADeletionTellsAfterTheReplay",
               {Step("ImportArc").Sheet(1).View(1).Plane(1).Y(40).Radius(10), Step("DeleteSheet").Sheet(1)}},
        // An abort leaves no end-of-undo callback pending.
        Mended{"AbortEndsLikeAnUndo",
               {Step("ImportArc").Sheet(1).View(1).Plane(1).X(40).Y(40).Radius(10), Step("Open"),
                Step("UpdateView").Sheet(1).View(1), Step("Abort")}},
        // An update reaches a view whose imported arc went out of date after the last update.
        Mended{"UpdateReachesAViewOfAStaleArc",
               {Step("ImportArc").Sheet(1).View(1).Plane(1).X(25).Y(20).Radius(2), Step("UpdateLayout"),
                Step("MovePlane").Plane(1).Z(15), Step("UpdateView").Sheet(1).View(1)}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace roundtrip
