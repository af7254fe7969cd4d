// A 2D affine transformation of the host math library: a 2x2 matrix and a translation, applied as
// matrix * point + translation; what the sketcher applies to 2D elements.
#pragma once
#include <array>

#include "VekMathPoint2D.h"

class VekMathTransformation2D {
public:
    // The identity.
    VekMathTransformation2D() = default;
    // The translation by the vector.
    explicit VekMathTransformation2D(const VekMathVector2D& translation) : translation_(translation) {}

    const VekMathVector2D& GetTranslation() const { return translation_; }

    // (a * b) applies b first, then a.
    VekMathTransformation2D operator*(const VekMathTransformation2D& other) const;
    VekMathPoint2D operator*(const VekMathPoint2D& point) const;
    // Vectors are not translated.
    VekMathVector2D operator*(const VekMathVector2D& vector) const;
    bool operator==(const VekMathTransformation2D& other) const = default;

private:
    // By rows: a11 a12 a21 a22.
    std::array<double, 4> matrix_ = {1.0, 0.0, 0.0, 1.0};
    VekMathVector2D translation_;
};
