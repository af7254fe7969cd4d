/*
 * Coordinate-wise arithmetic between points and vectors: subtracting two points gives the vector
 * from the right operand to the left one, and DistanceTo is the length of that vector.
 */
#include "VekMathPoint.h"

void VekMathPoint::GetCoord(double& x, double& y, double& z) const {
    x = x_;
    y = y_;
    z = z_;
}

void VekMathPoint::SetCoord(double x, double y, double z) {
    x_ = x;
    y_ = y;
    z_ = z;
}

// From (0, 0, 0) to (3, 4, 0) the difference is (3, 4, 0) and the answer 5, the same in either
// direction.
double VekMathPoint::DistanceTo(const VekMathPoint& other) const { return (other - *this).Norm(); }

VekMathVector VekMathPoint::operator-(const VekMathPoint& other) const {
    return {x_ - other.x_, y_ - other.y_, z_ - other.z_};
}

VekMathPoint VekMathPoint::operator+(const VekMathVector& vector) const {
    return {x_ + vector.GetX(), y_ + vector.GetY(), z_ + vector.GetZ()};
}

VekMathPoint VekMathPoint::operator-(const VekMathVector& vector) const {
    return {x_ - vector.GetX(), y_ - vector.GetY(), z_ - vector.GetZ()};
}
