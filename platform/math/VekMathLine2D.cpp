#include "VekMathLine2D.h"

HRESULT VekMathLine2D::Project(const VekMathPoint2D& point, VekMathPoint2D& projection) const {
    VekMathVector2D unit = direction_;
    if (FAILED(unit.Normalize())) {
        return E_FAIL;
    }
    projection = origin_ + unit * unit.Dot(point - origin_);
    return S_OK;
}
