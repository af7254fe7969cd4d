// A callout line drawn across a reference view: its two end points, the side it looks to and the view it calls for.
#pragma once
#include "VekExport.h"
#include "VekMathVector2D.h"

class VEK_EXPORT VekMoxBasicCallout {
public:
    // 0 or 1: a reader that derives a direction takes it from start to end when non-zero, reversed when 0.
    enum VekMoxBasicCalloutOrient : int {};
    // Auxiliary (view type 7), section (9) and section cut (10) views.
    enum VekMoxBasicCalloutType : int { CalloutTypeAuxiliary = 0, CalloutTypeSection = 1, CalloutTypeSectionCut = 2 };

    // The frame of the points is the caller's; a line with both points at the origin is logged as invalid data
    // and kept as given.
    VekMoxBasicCallout(double startX, double startY, double endX, double endY, VekMoxBasicCalloutOrient orientation,
                       VekMoxBasicCalloutType type);
    VekMoxBasicCallout(const VekMoxBasicCallout&) = default;
    VekMoxBasicCallout(VekMoxBasicCallout&&) = default;
    VekMoxBasicCallout& operator=(const VekMoxBasicCallout&) = default;
    VekMoxBasicCallout& operator=(VekMoxBasicCallout&&) = default;

    void GetStartPoint(double& x, double& y) const;
    void GetEndPoint(double& x, double& y) const;
    // From start to end, not normalised.
    void GetDirection(VekMathVector2D& direction) const;
    VekMoxBasicCalloutOrient GetOrient() const;
    VekMoxBasicCalloutType GetCalloutType() const;

private:
    double startX_;
    double startY_;
    double endX_;
    double endY_;
    VekMoxBasicCalloutOrient orientation_;
    VekMoxBasicCalloutType type_;
};
