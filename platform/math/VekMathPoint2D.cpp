/*
 * The 2D counterpart of the point arithmetic: the difference of two points is a vector, and adding
 * or subtracting a vector moves a point.
 */
#include "VekMathPoint2D.h"

void VekMathPoint2D::GetCoord(double& x, double& y) const {
    x = x_;
    y = y_;
}

void VekMathPoint2D::SetCoord(double x, double y) {
    x_ = x;
    y_ = y;
}

// From (1, 1) to (4, 5) the difference is (3, 4) and the distance 5.
double VekMathPoint2D::DistanceTo(const VekMathPoint2D& other) const { return (other - *this).Norm(); }

VekMathVector2D VekMathPoint2D::operator-(const VekMathPoint2D& other) const { return {x_ - other.x_, y_ - other.y_}; }

VekMathPoint2D VekMathPoint2D::operator+(const VekMathVector2D& vector) const {
    return {x_ + vector.GetX(), y_ + vector.GetY()};
}

VekMathPoint2D VekMathPoint2D::operator-(const VekMathVector2D& vector) const {
    return {x_ - vector.GetX(), y_ - vector.GetY()};
}
