// A 3x3 matrix of the host math library: the linear part of a transformation, or an orientation.
#pragma once
#include <array>

#include "VekMathVector.h"

class VekMath3x3Matrix {
public:
    static constexpr int CoefficientCount = 9;

    // The identity.
    VekMath3x3Matrix() = default;
    // Coefficients by rows: a11 a12 a13 a21 a22 a23 a31 a32 a33.
    explicit VekMath3x3Matrix(const std::array<double, CoefficientCount>& coefficients) : c_(coefficients) {}
    // The matrix whose columns are the three vectors.
    VekMath3x3Matrix(const VekMathVector& column1, const VekMathVector& column2, const VekMathVector& column3);

    // Nine coefficients by rows; any other count or a null pointer is refused with E_INVALIDARG.
    [[nodiscard]] HRESULT GetCoefficients(double* coefficients, int count) const;
    [[nodiscard]] HRESULT SetCoefficients(const double* coefficients, int count);

    double Determinant() const;
    // E_FAIL for a singular or non-finite matrix, inverse untouched. Singularity is judged on the determinant
    // relative to the row lengths, so a uniformly small scale is still invertible.
    [[nodiscard]] HRESULT ComputeInverse(VekMath3x3Matrix& inverse) const;
    // True when every coefficient is within the numeric zero of the identity's.
    bool IsIdentity() const;

    VekMath3x3Matrix operator*(const VekMath3x3Matrix& other) const;
    VekMathVector operator*(const VekMathVector& vector) const;
    bool operator==(const VekMath3x3Matrix& other) const = default;

private:
    double At(int row, int column) const { return c_[static_cast<std::size_t>(row * 3 + column)]; }

    std::array<double, CoefficientCount> c_ = {1.0, 0.0, 0.0, 0.0, 1.0, 0.0, 0.0, 0.0, 1.0};
};
