// A cutting profile of a section or auxiliary view: the plane it lies on, its 2D points (read 1-based) and one
// segment identifier per segment between two consecutive points.
#pragma once
#include <vector>

#include "VekMathPlane.h"
#include "VekMathPoint2D.h"
#include "VekStatus.h"

class VekMoxSectionProfile {
public:
    VekMoxSectionProfile() = default;
    VekMoxSectionProfile(const VekMathPlane& plane, std::vector<VekMathPoint2D> points, std::vector<int> segments = {})
        : plane_(plane), points_(std::move(points)), segments_(std::move(segments)) {}

    int Get2DProfileCount() const { return static_cast<int>(points_.size()); }
    // E_INVALIDARG, point untouched, outside 1..count.
    HRESULT Get2DProfilePoint(int position, VekMathPoint2D& point) const;
    void Get2DProfilePlane(VekMathPlane& plane) const { plane = plane_; }
    int GetSegmentCount() const { return static_cast<int>(segments_.size()); }
    // E_INVALIDARG, identifier untouched, outside 1..count.
    HRESULT GetSegmentIdentifier(int position, int& identifier) const;

private:
    VekMathPlane plane_;
    std::vector<VekMathPoint2D> points_;
    std::vector<int> segments_;
};
