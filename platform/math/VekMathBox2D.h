// An axis-aligned 2D box of the host math library: low and high corners, or empty.
#pragma once
#include "VekMathPoint2D.h"

class VekMathBox2D {
public:
    // An empty box.
    VekMathBox2D() = default;
    // The smallest box containing both points, whatever their order; empty when either is not finite.
    VekMathBox2D(const VekMathPoint2D& first, const VekMathPoint2D& second);

    bool IsEmpty() const { return empty_; }

    // Grows the box to contain the point; a non-finite point is refused with E_INVALIDARG, box unchanged.
    [[nodiscard]] HRESULT AddPoint(const VekMathPoint2D& point);

    // The smallest box containing both; an empty box adds nothing.
    VekMathBox2D Union(const VekMathBox2D& other) const;

    // E_FAIL for an empty box, corners untouched.
    [[nodiscard]] HRESULT GetCorners(VekMathPoint2D& low, VekMathPoint2D& high) const;

    bool operator==(const VekMathBox2D& other) const = default;

private:
    bool empty_ = true;
    VekMathPoint2D low_;
    VekMathPoint2D high_;
};
