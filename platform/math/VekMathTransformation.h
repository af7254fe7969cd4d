// A 3D affine transformation of the host math library: a 3x3 matrix and a translation, applied as
// matrix * point + translation.
#pragma once
#include "VekMath3x3Matrix.h"
#include "VekMathPlane.h"

class VekMathTransformation {
public:
    static constexpr int CoefficientCount = 12;

    // The identity.
    VekMathTransformation() = default;
    VekMathTransformation(const VekMath3x3Matrix& matrix, const VekMathVector& translation)
        : matrix_(matrix), translation_(translation) {}
    explicit VekMathTransformation(const VekMathVector& translation) : translation_(translation) {}

    const VekMath3x3Matrix& GetMatrix() const { return matrix_; }
    const VekMathVector& GetTranslation() const { return translation_; }

    // Twelve coefficients: the matrix by rows (a11 a12 a13 a21 ... a33), then the translation (tx ty tz).
    // Any other count or a null pointer is refused with E_INVALIDARG.
    [[nodiscard]] HRESULT GetCoefficients(double* coefficients, int count) const;
    [[nodiscard]] HRESULT SetCoefficients(const double* coefficients, int count);

    // E_FAIL when the matrix is singular or not finite, inverse untouched.
    [[nodiscard]] HRESULT ComputeInverse(VekMathTransformation& inverse) const;

    // Matrix coefficients within the numeric zero of the identity's and a translation shorter than the smallest
    // distinguishable distance: a transformation that moves no point visibly.
    bool IsIdentity() const;

    // (a * b) applies b first, then a.
    VekMathTransformation operator*(const VekMathTransformation& other) const;
    VekMathPoint operator*(const VekMathPoint& point) const;
    // Vectors are not translated.
    VekMathVector operator*(const VekMathVector& vector) const;
    // The origin is moved as a point, the two directions as vectors, without normalising them.
    VekMathPlane operator*(const VekMathPlane& plane) const;
    bool operator==(const VekMathTransformation& other) const = default;

private:
    VekMath3x3Matrix matrix_;
    VekMathVector translation_;
};
