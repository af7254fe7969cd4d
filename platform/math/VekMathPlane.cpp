#include "VekMathPlane.h"

#include <cmath>

#include "VekMathTolerances.h"

namespace {

bool IsFinite(const VekMathVector& v) {
    return std::isfinite(v.GetX()) && std::isfinite(v.GetY()) && std::isfinite(v.GetZ());
}

bool IsFinite(const VekMathPoint& p) {
    return std::isfinite(p.GetX()) && std::isfinite(p.GetY()) && std::isfinite(p.GetZ());
}

// Two directions span a plane when neither is null and the sine of their angle is not zero.
bool SpanPlane(const VekMathVector& first, const VekMathVector& second) {
    if (!IsFinite(first) || !IsFinite(second)) {
        return false;
    }
    const double zero = VekMathNumericZero();
    const double n1 = first.Norm();
    const double n2 = second.Norm();
    if (n1 <= zero || n2 <= zero) {
        return false;
    }
    return first.Cross(second).Norm() / (n1 * n2) > zero;
}

}  // namespace

VekMathPlane::VekMathPlane(const VekMathPoint& origin, const VekMathVector& normal) : origin_(origin) {
    VekMathVector unitNormal = normal;
    if (FAILED(unitNormal.Normalize())) {
        first_ = VekMathVector();
        second_ = VekMathVector();
        return;
    }
    // Start from the world axis least aligned with the normal, so the result is stable and the z = 0 plane
    // gets the x and y axes back.
    const double ax = std::fabs(unitNormal.GetX());
    const double ay = std::fabs(unitNormal.GetY());
    const double az = std::fabs(unitNormal.GetZ());
    VekMathVector axis(0.0, 0.0, 1.0);
    if (ax <= ay && ax <= az) {
        axis = VekMathVector(1.0, 0.0, 0.0);
    } else if (ay <= az) {
        axis = VekMathVector(0.0, 1.0, 0.0);
    }
    first_ = axis - unitNormal * axis.Dot(unitNormal);
    (void)first_.Normalize();  // cannot fail: the chosen axis is at least 54 degrees away from the normal
    second_ = unitNormal.Cross(first_);
}

HRESULT VekMathPlane::Set(const double* origin, const double* firstDirection, const double* secondDirection) {
    if (origin == nullptr || firstDirection == nullptr || secondDirection == nullptr) {
        return E_INVALIDARG;
    }
    return Set(VekMathPoint(origin[0], origin[1], origin[2]),
               VekMathVector(firstDirection[0], firstDirection[1], firstDirection[2]),
               VekMathVector(secondDirection[0], secondDirection[1], secondDirection[2]));
}

HRESULT VekMathPlane::Set(const VekMathPoint& origin, const VekMathVector& firstDirection,
                          const VekMathVector& secondDirection) {
    if (!IsFinite(origin) || !SpanPlane(firstDirection, secondDirection)) {
        return E_INVALIDARG;
    }
    origin_ = origin;
    first_ = firstDirection;
    second_ = secondDirection;
    return S_OK;
}

void VekMathPlane::GetDirections(VekMathVector& firstDirection, VekMathVector& secondDirection) const {
    firstDirection = first_;
    secondDirection = second_;
}

HRESULT VekMathPlane::SetDirections(const VekMathVector& firstDirection, const VekMathVector& secondDirection) {
    if (!SpanPlane(firstDirection, secondDirection)) {
        return E_INVALIDARG;
    }
    first_ = firstDirection;
    second_ = secondDirection;
    return S_OK;
}

VekMathVector VekMathPlane::GetNormal() const {
    if (!SpanPlane(first_, second_)) {
        return {};
    }
    VekMathVector normal = first_.Cross(second_);
    (void)normal.Normalize();  // cannot fail once the directions span a plane
    return normal;
}

VekMathPoint VekMathPlane::EvalPoint(double u, double v) const { return origin_ + first_ * u + second_ * v; }

HRESULT VekMathPlane::Project(const VekMathPoint& point, double& u, double& v) const {
    if (!SpanPlane(first_, second_)) {
        return E_FAIL;
    }
    // The directions need not be orthogonal: solve the 2x2 normal equations of the least-squares fit.
    const VekMathVector w = point - origin_;
    const double a = first_.Dot(first_);
    const double b = first_.Dot(second_);
    const double c = second_.Dot(second_);
    const double p = first_.Dot(w);
    const double q = second_.Dot(w);
    const double det = a * c - b * b;
    u = (c * p - b * q) / det;
    v = (a * q - b * p) / det;
    return S_OK;
}

HRESULT VekMathPlane::Project(const VekMathPoint& point, VekMathPoint& projection) const {
    double u = 0.0;
    double v = 0.0;
    if (FAILED(Project(point, u, v))) {
        return E_FAIL;
    }
    projection = EvalPoint(u, v);
    return S_OK;
}

HRESULT VekMathPlane::DistanceTo(const VekMathPoint& point, double& distance) const {
    if (!SpanPlane(first_, second_)) {
        return E_FAIL;
    }
    distance = std::fabs((point - origin_).Dot(GetNormal()));
    return S_OK;
}
