// A 2D vector of the host math library, in sheet or view coordinates.
#pragma once
#include "VekStatus.h"

class VekMathVector2D {
public:
    VekMathVector2D() = default;
    VekMathVector2D(double x, double y) : x_(x), y_(y) {}

    double GetX() const { return x_; }
    double GetY() const { return y_; }
    void GetCoord(double& x, double& y) const;
    void SetCoord(double x, double y);

    double Dot(const VekMathVector2D& other) const;
    double Norm() const;

    // Makes the vector unit length; a null vector is refused with E_FAIL and left as it is.
    [[nodiscard]] HRESULT Normalize();

    // Signed angle from this vector to other, in degrees, counter-clockwise positive, in (-180, 180].
    // A null or non-finite operand answers 0.
    double AngleTo(const VekMathVector2D& other) const;

    VekMathVector2D operator+(const VekMathVector2D& other) const;
    VekMathVector2D operator-(const VekMathVector2D& other) const;
    VekMathVector2D operator-() const;
    VekMathVector2D operator*(double factor) const;
    bool operator==(const VekMathVector2D& other) const = default;

private:
    double x_ = 0.0;
    double y_ = 0.0;
};

VekMathVector2D operator*(double factor, const VekMathVector2D& vector);
