// What a view's callout is drawn from, handed to the host on the heap; the host deletes it through the base.
//   MultiPlaneCalloutDefinition     the plane and the 2D points of an auxiliary view's cutting profile
//   InfinitePlaneCalloutDefinition  the plane of a view's sketch
#pragma once
#include <vector>

#include "VekMathPlane.h"
#include "VekMathPoint2D.h"

class CalloutDefinition {
public:
    enum class Kind { MultiPlane, InfinitePlane };
    virtual ~CalloutDefinition() = default;
    virtual Kind GetKind() const = 0;
    const VekMathPlane& GetPlane() const { return plane_; }

protected:
    explicit CalloutDefinition(const VekMathPlane& plane) : plane_(plane) {}

private:
    VekMathPlane plane_;
};

class MultiPlaneCalloutDefinition : public CalloutDefinition {
public:
    MultiPlaneCalloutDefinition(const VekMathPlane& plane, std::vector<VekMathPoint2D> points)
        : CalloutDefinition(plane), points_(std::move(points)) {}
    Kind GetKind() const override { return Kind::MultiPlane; }
    const std::vector<VekMathPoint2D>& GetPoints() const { return points_; }

private:
    std::vector<VekMathPoint2D> points_;
};

class InfinitePlaneCalloutDefinition : public CalloutDefinition {
public:
    explicit InfinitePlaneCalloutDefinition(const VekMathPlane& plane) : CalloutDefinition(plane) {}
    Kind GetKind() const override { return Kind::InfinitePlane; }
};
