// Sequences the round trip found failing, shrunk and kept as ordinary tests of the mended behaviour: each must now
// hold under every check of a round trip.
#include <gtest/gtest.h>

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

}  // namespace
}  // namespace roundtrip
