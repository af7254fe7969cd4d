// A 3D point of the host math library.
#pragma once
#include "VekMathVector.h"

// Coordinates are stored without any check, so NaN and infinity pass through. The operators take a
// vector to move a point; there is none here that adds two points.
class VekMathPoint {
public:
    VekMathPoint() = default;
    VekMathPoint(double x, double y, double z) : x_(x), y_(y), z_(z) {}

    double GetX() const { return x_; }
    double GetY() const { return y_; }
    double GetZ() const { return z_; }
    void GetCoord(double& x, double& y, double& z) const;
    void SetCoord(double x, double y, double z);

    double DistanceTo(const VekMathPoint& other) const;

    VekMathVector operator-(const VekMathPoint& other) const;
    VekMathPoint operator+(const VekMathVector& vector) const;
    VekMathPoint operator-(const VekMathVector& vector) const;
    // Exact comparison with no tolerance: two points a rounding error apart are unequal, and a NaN
    // coordinate makes a point unequal even to itself.
    bool operator==(const VekMathPoint& other) const = default;

private:
    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
};
