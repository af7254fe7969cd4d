#include "VekMathBox2D.h"

#include <algorithm>
#include <cmath>

VekMathBox2D::VekMathBox2D(const VekMathPoint2D& first, const VekMathPoint2D& second) {
    if (SUCCEEDED(AddPoint(first)) && FAILED(AddPoint(second))) {
        *this = VekMathBox2D();
    }
}

HRESULT VekMathBox2D::AddPoint(const VekMathPoint2D& point) {
    if (!std::isfinite(point.GetX()) || !std::isfinite(point.GetY())) {
        return E_INVALIDARG;
    }
    if (empty_) {
        low_ = point;
        high_ = point;
        empty_ = false;
        return S_OK;
    }
    low_.SetCoord(std::min(low_.GetX(), point.GetX()), std::min(low_.GetY(), point.GetY()));
    high_.SetCoord(std::max(high_.GetX(), point.GetX()), std::max(high_.GetY(), point.GetY()));
    return S_OK;
}

VekMathBox2D VekMathBox2D::Union(const VekMathBox2D& other) const {
    VekMathBox2D result = *this;
    if (!other.empty_) {
        // The corners of a non-empty box are finite, so neither can be refused.
        (void)result.AddPoint(other.low_);
        (void)result.AddPoint(other.high_);
    }
    return result;
}

HRESULT VekMathBox2D::GetCorners(VekMathPoint2D& low, VekMathPoint2D& high) const {
    if (empty_) {
        return E_FAIL;
    }
    low = low_;
    high = high_;
    return S_OK;
}
