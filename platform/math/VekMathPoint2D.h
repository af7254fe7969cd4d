// A 2D point of the host math library, in sheet or view coordinates.
#pragma once
#include "VekMathVector2D.h"

// Kept apart from the vector type so that a transformation can tell them apart: its operator*
// translates a point but not a vector. Coordinates are stored unchecked.
class VekMathPoint2D {
public:
    VekMathPoint2D() = default;
    VekMathPoint2D(double x, double y) : x_(x), y_(y) {}

    double GetX() const { return x_; }
    double GetY() const { return y_; }
    void GetCoord(double& x, double& y) const;
    void SetCoord(double x, double y);

    double DistanceTo(const VekMathPoint2D& other) const;

    VekMathVector2D operator-(const VekMathPoint2D& other) const;
    VekMathPoint2D operator+(const VekMathVector2D& vector) const;
    VekMathPoint2D operator-(const VekMathVector2D& vector) const;
    // Exact, without tolerance; for points that merely coincide geometrically, compare DistanceTo
    // with a tolerance instead.
    bool operator==(const VekMathPoint2D& other) const = default;

private:
    double x_ = 0.0;
    double y_ = 0.0;
};
