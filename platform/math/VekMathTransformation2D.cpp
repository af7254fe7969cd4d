/*
 * Composes 2D affine maps and applies them to points and vectors. The vector overload does the
 * matrix product, and both the point overload and the composition build on it, adding the
 * translation themselves.
 */
#include "VekMathTransformation2D.h"

VekMathTransformation2D VekMathTransformation2D::operator*(const VekMathTransformation2D& other) const {
    VekMathTransformation2D product;
    const auto& a = matrix_;
    const auto& b = other.matrix_;
    product.matrix_ = {a[0] * b[0] + a[1] * b[2], a[0] * b[1] + a[1] * b[3], a[2] * b[0] + a[3] * b[2],
                       a[2] * b[1] + a[3] * b[3]};
    // other.translation_ is a vector, so this picks the overload that does not translate; this
    // map's own translation is then added exactly once.
    product.translation_ = *this * other.translation_ + translation_;
    return product;
}

VekMathPoint2D VekMathTransformation2D::operator*(const VekMathPoint2D& point) const {
    const VekMathVector2D moved = *this * VekMathVector2D(point.GetX(), point.GetY()) + translation_;
    return {moved.GetX(), moved.GetY()};
}

VekMathVector2D VekMathTransformation2D::operator*(const VekMathVector2D& vector) const {
    return {matrix_[0] * vector.GetX() + matrix_[1] * vector.GetY(),
            matrix_[2] * vector.GetX() + matrix_[3] * vector.GetY()};
}
