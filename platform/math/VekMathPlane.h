// A plane of the host math library: an origin and two directions, kept exactly as given (neither normalised nor
// made orthogonal), so that a plane read back answers the nine values that were written.
#pragma once
#include "VekMathPoint.h"

class VekMathPlane {
public:
    // The plane z = 0 with the x and y axes as its directions.
    VekMathPlane() = default;
    // Two unit, orthogonal directions derived from the normal alone; a null normal gives null directions,
    // a plane that every computation refuses.
    VekMathPlane(const VekMathPoint& origin, const VekMathVector& normal);
    VekMathPlane(const VekMathPoint& origin, const VekMathVector& firstDirection, const VekMathVector& secondDirection)
        : origin_(origin), first_(firstDirection), second_(secondDirection) {}

    // Three coordinates each. Null pointers, non-finite values and null or parallel directions are refused with
    // E_INVALIDARG and leave the plane as it was.
    [[nodiscard]] HRESULT Set(const double* origin, const double* firstDirection, const double* secondDirection);
    [[nodiscard]] HRESULT Set(const VekMathPoint& origin, const VekMathVector& firstDirection,
                              const VekMathVector& secondDirection);

    const VekMathPoint& GetOrigin() const { return origin_; }
    void SetOrigin(const VekMathPoint& origin) { origin_ = origin; }
    void GetDirections(VekMathVector& firstDirection, VekMathVector& secondDirection) const;
    // Refused like Set when the directions are null, parallel or not finite.
    [[nodiscard]] HRESULT SetDirections(const VekMathVector& firstDirection, const VekMathVector& secondDirection);

    // Unit normal, first direction cross second direction; a null vector for a degenerate plane.
    VekMathVector GetNormal() const;

    // origin + u * first direction + v * second direction.
    VekMathPoint EvalPoint(double u, double v) const;

    // Parameters (u, v) of the orthogonal projection of point; E_FAIL on a degenerate plane, outputs untouched.
    [[nodiscard]] HRESULT Project(const VekMathPoint& point, double& u, double& v) const;
    // The orthogonal projection of point as a 3D point; E_FAIL on a degenerate plane, output untouched.
    [[nodiscard]] HRESULT Project(const VekMathPoint& point, VekMathPoint& projection) const;

    // Unsigned distance from point to the plane; E_FAIL on a degenerate plane, output untouched.
    [[nodiscard]] HRESULT DistanceTo(const VekMathPoint& point, double& distance) const;

    bool operator==(const VekMathPlane& other) const = default;

private:
    VekMathPoint origin_;
    VekMathVector first_{1.0, 0.0, 0.0};
    VekMathVector second_{0.0, 1.0, 0.0};
};
