// The host's view box: the cube around a part whose faces give the planes of the projection views of one view set,
// with its orientation, position, dimensions, primary view type, unfolding scheme and positioning mode. A value class:
// copied by value, compared field by field. Everything it answers is computed from those six values.
//
// Model (docs/platform.md, "View boxes"):
//   - The orientation's columns are the box axes X, Y, Z in 3D; the planes of the box pass through its position.
//   - Projection types 1 to 6 each have a fixed frame in box axes (first direction u, second v, normal u x v):
//     1 (X, Y), 2 (X, -Z), 3 (X, Z), 4 (-Z, Y), 5 (Z, Y), 6 (-X, Y); so their normals are Z, Y, -Y, X, -X, -Z.
//   - Sides of a reference view: 0 top, 1 bottom, 2 left, 3 right, 4 top-left, 5 top-right, 6 bottom-left,
//     7 bottom-right; the unfolding scheme (0 to 3) turns them by that many quarter turns clockwise.
//   - A view on side 0 to 3 looks along the side's direction d (v, -v, -u or u of the reference): positioning mode 1
//     (third angle) shows the view seen from d, mode 0 (first angle) the one seen from -d. Two projection views
//     that are both lateral to the primary (neither is the primary nor its opposite) are not neighbours: 1.
//   - A corner side gives an isometric view (type 8) of the primary and an auxiliary view (type 7) of any other
//     projection view, seen from the corner.
#pragma once
#include "VekMath3x3Matrix.h"
#include "VekMathPlane.h"
#include "VekStatus.h"

class VekDbiViewBox {
public:
    static constexpr int SideCount = 8;
    static constexpr int FirstProjectionType = 1;
    static constexpr int LastProjectionType = 6;
    static constexpr int AuxiliaryViewType = 7;
    static constexpr int IsometricViewType = 8;
    static constexpr int FirstAnglePositioning = 0;
    static constexpr int ThirdAnglePositioning = 1;

    // Identity orientation at the origin, null dimensions, primary type 1, scheme 0, first-angle positioning.
    VekDbiViewBox() = default;

    const VekMath3x3Matrix& GetOrientation() const { return orientation_; }
    void SetOrientation(const VekMath3x3Matrix& orientation) { orientation_ = orientation; }
    void GetPosition(double position[3]) const;
    void SetPosition(const double position[3]);
    void GetDimensions(double dimensions[3]) const;
    void SetDimensions(const double dimensions[3]);
    int GetPrimaryViewType() const { return primaryType_; }
    void SetPrimaryViewType(int viewType) { primaryType_ = viewType; }
    int GetUnfoldingScheme() const { return unfoldingScheme_; }
    void SetUnfoldingScheme(int scheme) { unfoldingScheme_ = scheme; }
    int GetPositioningMode() const { return positioningMode_; }
    void SetPositioningMode(int mode) { positioningMode_ = mode; }

    // The primary type and its plane. E_INVALIDARG for a primary type outside 1 to 6, E_FAIL for a singular or
    // non-finite orientation; outputs untouched on failure, which is logged.
    HRESULT GetPrimaryView(int& viewType, VekMathPlane& plane) const;
    // S_OK with the type of the view on that side of a view of the reference type; S_FALSE (relatedType untouched)
    // when there is no view on that side; E_INVALIDARG (logged) for a reference type outside 1 to 6, a side outside
    // 0 to 7, an unknown scheme or positioning mode.
    HRESULT GetRelatedViewType(int referenceType, int side, int& relatedType) const;
    // As GetRelatedViewType, with the related view's plane; E_FAIL for a singular orientation.
    HRESULT GetRelatedView(int referenceType, int side, int& relatedType, VekMathPlane& plane) const;
    // The plane of a projection type 1 to 6; the same failures as GetPrimaryView.
    HRESULT GetProjectionPlane(int viewType, VekMathPlane& plane) const;
    // The scheme (0 to 3) with which the view of topSideType lies on side 0 of the primary type, under this box's
    // positioning mode; E_INVALIDARG (logged) when no scheme does.
    HRESULT ComputeUnfoldingScheme(int primaryType, int topSideType, int& scheme) const;

    bool operator==(const VekDbiViewBox& other) const = default;

private:
    VekMath3x3Matrix orientation_;
    double position_[3] = {0.0, 0.0, 0.0};
    double dimensions_[3] = {0.0, 0.0, 0.0};
    int primaryType_ = 1;
    int unfoldingScheme_ = 0;
    int positioningMode_ = FirstAnglePositioning;
};
