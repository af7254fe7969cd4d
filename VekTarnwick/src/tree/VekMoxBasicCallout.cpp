/*
 * Holds the values given at construction and hands them out unchanged; only the direction is
 * computed, on each call, from the two end points.
 */
#include "VekMoxBasicCallout.h"

#include "VekAssert.h"

VekMoxBasicCallout::VekMoxBasicCallout(double startX, double startY, double endX, double endY,
                                       VekMoxBasicCalloutOrient orientation, VekMoxBasicCalloutType type)
    : startX_(startX), startY_(startY), endX_(endX), endY_(endY), orientation_(orientation), type_(type) {
    // All four coordinates zero; compared one by one so that tiny values do not underflow into a false alarm.
    if (startX == 0.0 && startY == 0.0 && endX == 0.0 && endY == 0.0) VEK_ASSERT_MSG("Invalid data.");
}

void VekMoxBasicCallout::GetStartPoint(double& x, double& y) const {
    x = startX_;
    y = startY_;
}

void VekMoxBasicCallout::GetEndPoint(double& x, double& y) const {
    x = endX_;
    y = endY_;
}

// A line from (10, 20) to (40, 60) gives (30, 40), whose length is 50. Coinciding end points give
// the zero vector, and away from the origin the constructor does not report them, so test for it
// before normalising.
void VekMoxBasicCallout::GetDirection(VekMathVector2D& direction) const {
    direction.SetCoord(endX_ - startX_, endY_ - startY_);
}

VekMoxBasicCallout::VekMoxBasicCalloutOrient VekMoxBasicCallout::GetOrient() const { return orientation_; }

VekMoxBasicCallout::VekMoxBasicCalloutType VekMoxBasicCallout::GetCalloutType() const { return type_; }
