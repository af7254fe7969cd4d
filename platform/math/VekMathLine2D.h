// An infinite 2D line of the host math library: an origin and a direction, the direction's length carrying no
// meaning for the line itself.
#pragma once
#include "VekMathPoint2D.h"

class VekMathLine2D {
public:
    // A new line runs through (0, 0) along (1, 0).
    VekMathLine2D() = default;
    VekMathLine2D(const VekMathPoint2D& origin, const VekMathVector2D& direction)
        : origin_(origin), direction_(direction) {}

    const VekMathPoint2D& GetOrigin() const { return origin_; }
    const VekMathVector2D& GetDirection() const { return direction_; }
    void SetOrigin(const VekMathPoint2D& origin) { origin_ = origin; }
    void SetDirection(const VekMathVector2D& direction) { direction_ = direction; }

    // Orthogonal projection of point on the line; a null direction is refused with E_FAIL, projection untouched.
    [[nodiscard]] HRESULT Project(const VekMathPoint2D& point, VekMathPoint2D& projection) const;

private:
    VekMathPoint2D origin_;
    VekMathVector2D direction_{1.0, 0.0};
};
