#include "VekDrwCoordConverter.h"

#include <cmath>

#include "VekDftModelToolbox.h"
#include "VekIDftViewMakeUp.h"

VekDrwCoordConverter::VekDrwCoordConverter(VekBaseUnknown* view) {
    if (view == nullptr) return;
    VekIDftViewMakeUp_var makeUp;
    (void)VekDftModelToolbox::FindMakeup(view, IID_VekIDftViewMakeUp, VekOut(makeUp));
    if (!makeUp) return;
    double x = 0.0, y = 0.0, angle = 0.0, scale = 1.0;
    if (FAILED(makeUp->GetAxisData(x, y)) || FAILED(makeUp->GetAngle(angle)) || FAILED(makeUp->GetScale(scale))) return;
    if (!(std::isfinite(scale) && scale != 0.0)) return;
    x_ = x;
    y_ = y;
    angle_ = angle;
    scale_ = scale;
    valid_ = true;
}

VekMathPoint2D VekDrwCoordConverter::SheetToView(const VekMathPoint2D& sheetPoint) const {
    const double dx = sheetPoint.GetX() - x_, dy = sheetPoint.GetY() - y_;
    const double c = std::cos(-angle_), s = std::sin(-angle_);
    return {(c * dx - s * dy) / scale_, (s * dx + c * dy) / scale_};
}

VekMathPoint2D VekDrwCoordConverter::ViewToSheet(const VekMathPoint2D& viewPoint) const {
    const double px = viewPoint.GetX() * scale_, py = viewPoint.GetY() * scale_;
    const double c = std::cos(angle_), s = std::sin(angle_);
    return {c * px - s * py + x_, s * px + c * py + y_};
}
