// A 3D vector of the host math library: a direction with a length.
#pragma once
#include "VekStatus.h"

class VekMathVector {
public:
    VekMathVector() = default;
    VekMathVector(double x, double y, double z) : x_(x), y_(y), z_(z) {}

    double GetX() const { return x_; }
    double GetY() const { return y_; }
    double GetZ() const { return z_; }
    void GetCoord(double& x, double& y, double& z) const;
    void SetCoord(double x, double y, double z);

    double Dot(const VekMathVector& other) const;
    VekMathVector Cross(const VekMathVector& other) const;
    double Norm() const;
    double SquareNorm() const;

    // Makes the vector unit length; a null vector is refused with E_FAIL and left as it is.
    [[nodiscard]] HRESULT Normalize();

    // True when the angle between the two lines is within the angular tolerance; opposite vectors are parallel,
    // and a null vector is parallel to nothing.
    bool IsParallel(const VekMathVector& other) const;

    VekMathVector operator+(const VekMathVector& other) const;
    VekMathVector operator-(const VekMathVector& other) const;
    VekMathVector operator-() const;
    VekMathVector operator*(double factor) const;
    bool operator==(const VekMathVector& other) const = default;

private:
    double x_ = 0.0;
    double y_ = 0.0;
    double z_ = 0.0;
};

VekMathVector operator*(double factor, const VekMathVector& vector);
