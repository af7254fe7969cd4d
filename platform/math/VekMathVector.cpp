/*
 * Vector algebra on three doubles, with Norm, SquareNorm and Dot stacked on one another. Normalize
 * and IsParallel add the tolerances and refuse vectors too short or not finite to have a
 * direction.
 */
#include "VekMathVector.h"

#include <cmath>

#include "VekMathTolerances.h"

void VekMathVector::GetCoord(double& x, double& y, double& z) const {
    x = x_;
    y = y_;
    z = z_;
}

void VekMathVector::SetCoord(double x, double y, double z) {
    x_ = x;
    y_ = y;
    z_ = z;
}

double VekMathVector::Dot(const VekMathVector& other) const { return x_ * other.x_ + y_ * other.y_ + z_ * other.z_; }

// Right-handed and order-dependent: (1, 0, 0) cross (0, 1, 0) is (0, 0, 1), and swapping the
// operands flips the sign.
VekMathVector VekMathVector::Cross(const VekMathVector& other) const {
    return {y_ * other.z_ - z_ * other.y_, z_ * other.x_ - x_ * other.z_, x_ * other.y_ - y_ * other.x_};
}

// The squares overflow to infinity for coordinates beyond about 1e154, which Normalize then
// refuses and IsParallel answers with false.
double VekMathVector::Norm() const { return std::sqrt(SquareNorm()); }

double VekMathVector::SquareNorm() const { return Dot(*this); }

HRESULT VekMathVector::Normalize() {
    const double norm = Norm();
    // Not finite covers NaN coordinates, which would otherwise spread silently.
    if (!std::isfinite(norm) || norm <= VekMathNumericZero()) {
        return E_FAIL;
    }
    // The norm was taken before any coordinate changes, so all three are divided by the same
    // value: (3, 0, 4) becomes (0.6, 0, 0.8).
    x_ /= norm;
    y_ /= norm;
    z_ /= norm;
    return S_OK;
}

bool VekMathVector::IsParallel(const VekMathVector& other) const {
    const double zero = VekMathNumericZero();
    const double n1 = Norm();
    const double n2 = other.Norm();
    // Written as !(n > zero) so that NaN is caught as well as short vectors; past this point the
    // division by n1 * n2 has positive, finite factors.
    if (!(n1 > zero) || !(n2 > zero) || !std::isfinite(n1) || !std::isfinite(n2)) {
        return false;
    }
    // The sine of the angle between the lines, so that opposite vectors count as parallel too.
    const double sine = Cross(other).Norm() / (n1 * n2);
    // (1, 0, 0) and (-2, 0, 0) have a null cross product, so sine 0 and parallel; (1, 0, 0) and
    // (0, 3, 0) give 3 / 3 = 1 and are not.
    return sine <= std::sin(VekMathAngularTolerance());
}

VekMathVector VekMathVector::operator+(const VekMathVector& other) const {
    return {x_ + other.x_, y_ + other.y_, z_ + other.z_};
}

VekMathVector VekMathVector::operator-(const VekMathVector& other) const {
    return {x_ - other.x_, y_ - other.y_, z_ - other.z_};
}

VekMathVector VekMathVector::operator-() const { return {-x_, -y_, -z_}; }

VekMathVector VekMathVector::operator*(double factor) const { return {x_ * factor, y_ * factor, z_ * factor}; }

VekMathVector operator*(double factor, const VekMathVector& vector) { return vector * factor; }
