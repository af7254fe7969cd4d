// The host's converter between sheet coordinates and a view's own 2D frame, built from the view's make-up: a point
// of the sheet minus the make-up's axis origin, turned by minus its angle, divided by its scale, is the point in the
// view. A view without a make-up (or with a zero scale) converts as the identity and says so through IsValid.
#pragma once
#include "VekBaseUnknown.h"
#include "VekMathPoint2D.h"

class VekDrwCoordConverter {
public:
    explicit VekDrwCoordConverter(VekBaseUnknown* view);

    bool IsValid() const { return valid_; }
    VekMathPoint2D SheetToView(const VekMathPoint2D& sheetPoint) const;
    VekMathPoint2D ViewToSheet(const VekMathPoint2D& viewPoint) const;

private:
    bool valid_ = false;
    double x_ = 0.0;
    double y_ = 0.0;
    double angle_ = 0.0;
    double scale_ = 1.0;
};
