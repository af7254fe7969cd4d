/*
 * Applies, chains and inverts affine maps by splitting each into its matrix part and its
 * translation. Points go through both parts, vectors through the matrix alone, and a plane is
 * carried as one point and two vectors.
 */
#include "VekMathTransformation.h"

#include <cmath>

#include "VekMathTolerances.h"

HRESULT VekMathTransformation::GetCoefficients(double* coefficients, int count) const {
    if (coefficients == nullptr || count != CoefficientCount) {
        return E_INVALIDARG;
    }
    (void)matrix_.GetCoefficients(coefficients, VekMath3x3Matrix::CoefficientCount);
    // The translation takes the last three slots, behind the matrix coefficients; SetCoefficients
    // reads the same layout, so the two must change together.
    translation_.GetCoord(coefficients[9], coefficients[10], coefficients[11]);
    return S_OK;
}

HRESULT VekMathTransformation::SetCoefficients(const double* coefficients, int count) {
    if (coefficients == nullptr || count != CoefficientCount) {
        return E_INVALIDARG;
    }
    (void)matrix_.SetCoefficients(coefficients, VekMath3x3Matrix::CoefficientCount);
    translation_.SetCoord(coefficients[9], coefficients[10], coefficients[11]);
    return S_OK;
}

HRESULT VekMathTransformation::ComputeInverse(VekMathTransformation& inverse) const {
    VekMath3x3Matrix inverseMatrix;
    if (FAILED(matrix_.ComputeInverse(inverseMatrix))) {
        return E_FAIL;
    }
    // Solving q = M * p + t for p gives M^-1 * q - M^-1 * t, hence the negated product. Doubling
    // followed by a shift of (2, 0, 0) inverts to halving with a shift of (-1, 0, 0): 1 goes to 4,
    // and 4 / 2 - 1 is 1 again.
    inverse = VekMathTransformation(inverseMatrix, -(inverseMatrix * translation_));
    return S_OK;
}

bool VekMathTransformation::IsIdentity() const {
    // A NaN translation fails the comparison and so is not the identity.
    return matrix_.IsIdentity() && translation_.Norm() <= VekMathDistanceTolerance();
}

VekMathTransformation VekMathTransformation::operator*(const VekMathTransformation& other) const {
    // From a * (b * p) = A * (B * p + tb) + ta: the inner translation passes through the outer
    // matrix, the outer one is added untouched.
    return {matrix_ * other.matrix_, matrix_ * other.translation_ + translation_};
}

VekMathPoint VekMathTransformation::operator*(const VekMathPoint& point) const {
    const VekMathVector moved = matrix_ * VekMathVector(point.GetX(), point.GetY(), point.GetZ()) + translation_;
    return {moved.GetX(), moved.GetY(), moved.GetZ()};
}

VekMathVector VekMathTransformation::operator*(const VekMathVector& vector) const { return matrix_ * vector; }

VekMathPlane VekMathTransformation::operator*(const VekMathPlane& plane) const {
    VekMathVector first;
    VekMathVector second;
    plane.GetDirections(first, second);
    // Moving the directions rather than a normal keeps the plane right under shear or uneven
    // scaling. No check is made here, so a singular matrix can give a degenerate plane.
    return {*this * plane.GetOrigin(), matrix_ * first, matrix_ * second};
}
