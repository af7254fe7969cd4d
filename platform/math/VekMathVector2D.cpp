/*
 * Vector algebra on two doubles, with a signed angle in degrees. Normalize and AngleTo both
 * measure with Norm first and turn away operands that are too short or not finite, each in its own
 * way: an error code from one, an angle of 0 from the other.
 */
#include "VekMathVector2D.h"

#include <cmath>

#include "VekMathConstants.h"
#include "VekMathTolerances.h"

void VekMathVector2D::GetCoord(double& x, double& y) const {
    x = x_;
    y = y_;
}

void VekMathVector2D::SetCoord(double x, double y) {
    x_ = x;
    y_ = y;
}

double VekMathVector2D::Dot(const VekMathVector2D& other) const { return x_ * other.x_ + y_ * other.y_; }

// hypot avoids overflow and underflow in the intermediate squares, so very long and very short
// vectors keep a usable length.
double VekMathVector2D::Norm() const { return std::hypot(x_, y_); }

HRESULT VekMathVector2D::Normalize() {
    const double norm = Norm();
    // Checked before any division, so a refused vector keeps its coordinates.
    if (!std::isfinite(norm) || norm <= VekMathNumericZero()) {
        return E_FAIL;
    }
    x_ /= norm;
    y_ /= norm;
    return S_OK;
}

double VekMathVector2D::AngleTo(const VekMathVector2D& other) const {
    const double zero = VekMathNumericZero();
    const double n1 = Norm();
    const double n2 = other.Norm();
    // The 0 returned here is the same answer as for two vectors pointing the same way; a caller
    // that must tell them apart has to check the norms itself.
    if (!std::isfinite(n1) || !std::isfinite(n2) || n1 <= zero || n2 <= zero) {
        return 0.0;
    }
    const double cross = x_ * other.y_ - y_ * other.x_;
    // Cross and dot both carry the factor n1 * n2, which cancels in atan2, so nothing needs
    // normalising. From (1, 0) to (0, 2) the cross is 2 and the dot 0, giving 90; the other way
    // round gives -90.
    const double degrees = std::atan2(cross, Dot(other)) * 180.0 / VekPI;
    // atan2 answers -pi for a negative zero cross product; the half turn is +180 in this range.
    return degrees <= -180.0 ? 180.0 : degrees;
}

VekMathVector2D VekMathVector2D::operator+(const VekMathVector2D& other) const {
    return {x_ + other.x_, y_ + other.y_};
}

VekMathVector2D VekMathVector2D::operator-(const VekMathVector2D& other) const {
    return {x_ - other.x_, y_ - other.y_};
}

VekMathVector2D VekMathVector2D::operator-() const { return {-x_, -y_}; }

VekMathVector2D VekMathVector2D::operator*(double factor) const { return {x_ * factor, y_ * factor}; }

VekMathVector2D operator*(double factor, const VekMathVector2D& vector) { return vector * factor; }
