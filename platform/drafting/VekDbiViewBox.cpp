/*
 * Computes projection planes and neighbouring views of a box. The work is done in two stages: view
 * types and sides are solved with whole-number axes in box coordinates, and then the directions
 * found are mapped by the orientation into a 3D plane. GetRelatedViewType holds the neighbour
 * rules and the range checks; GetRelatedView and ComputeUnfoldingScheme build on it. The setters
 * store values unchecked, so a bad type, scheme or mode shows up when a view is asked for.
 * Dimensions are stored and compared but enter no plane.
 */
#include "VekDbiViewBox.h"

#include <array>
#include <cmath>

#include "VekAssert.h"

namespace {

// A direction along a box axis, in box coordinates: exact, so that types are found by their normal.
using Axis = std::array<int, 3>;

Axis Neg(const Axis& a) { return {-a[0], -a[1], -a[2]}; }

Axis Cross(const Axis& a, const Axis& b) {
    return {a[1] * b[2] - a[2] * b[1], a[2] * b[0] - a[0] * b[2], a[0] * b[1] - a[1] * b[0]};
}

VekMathVector ToVector(const Axis& a) { return {double(a[0]), double(a[1]), double(a[2])}; }

struct Frame {
    Axis u;
    Axis v;
};

// Frames of the projection types 1 to 6 in box axes.
constexpr Frame kFrames[6] = {
    {{1, 0, 0}, {0, 1, 0}},   // 1: normal Z
    {{1, 0, 0}, {0, 0, -1}},  // 2: normal Y
    {{1, 0, 0}, {0, 0, 1}},   // 3: normal -Y
    {{0, 0, -1}, {0, 1, 0}},  // 4: normal X
    {{0, 0, 1}, {0, 1, 0}},   // 5: normal -X
    {{-1, 0, 0}, {0, 1, 0}},  // 6: normal -Z
};

enum Side { Top = 0, Bottom = 1, Left = 2, Right = 3, TopLeft = 4, TopRight = 5, BottomLeft = 6, BottomRight = 7 };

bool IsProjection(int viewType) {
    return viewType >= VekDbiViewBox::FirstProjectionType && viewType <= VekDbiViewBox::LastProjectionType;
}

// Indexes the table directly, so viewType must have passed IsProjection.
const Frame& FrameOf(int viewType) { return kFrames[viewType - 1]; }

Axis NormalOf(int viewType) { return Cross(FrameOf(viewType).u, FrameOf(viewType).v); }

// The six frames cover both directions of the three box axes, so any signed unit axis finds its
// type; 0 is left for other vectors.
int TypeOfNormal(const Axis& normal) {
    for (int t = VekDbiViewBox::FirstProjectionType; t <= VekDbiViewBox::LastProjectionType; ++t)
        if (NormalOf(t) == normal) return t;
    return 0;
}

// Pairs 1 with 6, 2 with 3 and 4 with 5.
int Opposite(int viewType) { return TypeOfNormal(Neg(NormalOf(viewType))); }

// One quarter turn clockwise, applied scheme times: top, right, bottom, left; and the corners alike.
int Turn(int side, int scheme) {
    // Indexed by Side, so the order of the entries must follow the enum. Straight sides lead to
    // straight sides and corners to corners: with scheme 1, Top becomes Right and TopRight becomes
    // BottomRight.
    static constexpr int next[VekDbiViewBox::SideCount] = {Right,    Left,        Top,     Bottom,
                                                           TopRight, BottomRight, TopLeft, BottomLeft};
    for (int i = 0; i < scheme; ++i) side = next[side];
    return side;
}

// Direction toward a straight side of a view of the frame.
Axis Toward(const Frame& f, int side) {
    switch (side) {
        case Top: return f.v;
        case Bottom: return Neg(f.v);
        case Left: return Neg(f.u);
        default: return f.u;
    }
}

// The two straight sides a corner joins.
void CornerSides(int corner, int& a, int& b) {
    a = corner == TopLeft || corner == TopRight ? Top : Bottom;
    b = corner == TopLeft || corner == BottomLeft ? Left : Right;
}

}  // namespace

void VekDbiViewBox::GetPosition(double position[3]) const {
    for (int i = 0; i < 3; ++i) position[i] = position_[i];
}

void VekDbiViewBox::SetPosition(const double position[3]) {
    for (int i = 0; i < 3; ++i) position_[i] = position[i];
}

void VekDbiViewBox::GetDimensions(double dimensions[3]) const {
    for (int i = 0; i < 3; ++i) dimensions[i] = dimensions_[i];
}

void VekDbiViewBox::SetDimensions(const double dimensions[3]) {
    for (int i = 0; i < 3; ++i) dimensions_[i] = dimensions[i];
}

namespace {

// The plane through the box position with the two directions given in box axes, mapped by the orientation.
HRESULT PlaneOf(const VekMath3x3Matrix& orientation, const double position[3], const VekMathVector& u,
                const VekMathVector& v, VekMathPlane& plane) {
    VekMath3x3Matrix inverse;
    // The inverse itself is not used; computing it rejects a singular orientation. The plane test
    // below could miss one: with a null third column, the X and Y directions of type 1 still span
    // a plane.
    if (FAILED(orientation.ComputeInverse(inverse))) {
        VEK_ASSERT_MSG("Degenerate view box orientation");
        return E_FAIL;
    }
    // Built in a local, so the caller's plane changes on success alone.
    VekMathPlane made;
    if (FAILED(made.Set(VekMathPoint(position[0], position[1], position[2]), orientation * u, orientation * v))) {
        VEK_ASSERT_MSG("Degenerate view box plane");
        return E_FAIL;
    }
    plane = made;
    return S_OK;
}

}  // namespace

HRESULT VekDbiViewBox::GetProjectionPlane(int viewType, VekMathPlane& plane) const {
    if (!IsProjection(viewType)) {
        VEK_ASSERT_INT(viewType, "Not a projection view type");
        return E_INVALIDARG;
    }
    const Frame& f = FrameOf(viewType);
    return PlaneOf(orientation_, position_, ToVector(f.u), ToVector(f.v), plane);
}

HRESULT VekDbiViewBox::GetPrimaryView(int& viewType, VekMathPlane& plane) const {
    const HRESULT rc = GetProjectionPlane(primaryType_, plane);
    if (SUCCEEDED(rc)) viewType = primaryType_;
    return rc;
}

HRESULT VekDbiViewBox::GetRelatedViewType(int referenceType, int side, int& relatedType) const {
    if (!IsProjection(referenceType)) {
        VEK_ASSERT_INT(referenceType, "Not a projection view type");
        return E_INVALIDARG;
    }
    if (side < 0 || side >= SideCount) {
        VEK_ASSERT_INT(side, "Unknown view side");
        return E_INVALIDARG;
    }
    if (unfoldingScheme_ < 0 || unfoldingScheme_ > 3) {
        VEK_ASSERT_INT(unfoldingScheme_, "Unknown unfolding scheme");
        return E_INVALIDARG;
    }
    if (positioningMode_ != FirstAnglePositioning && positioningMode_ != ThirdAnglePositioning) {
        VEK_ASSERT_INT(positioningMode_, "Unknown positioning mode");
        return E_INVALIDARG;
    }
    // For primary and reference 1, scheme 0 and side Top, the direction is +Y: third angle gives
    // type 2 (normal Y), first angle type 3 (normal -Y).
    const int turned = Turn(side, unfoldingScheme_);
    if (turned >= TopLeft) {
        relatedType = referenceType == primaryType_ ? IsometricViewType : AuxiliaryViewType;
        return S_OK;
    }
    const Axis toward = Toward(FrameOf(referenceType), turned);
    const int type = TypeOfNormal(positioningMode_ == ThirdAnglePositioning ? toward : Neg(toward));
    // In the unfolding, the views lateral to the primary touch only the primary and its opposite.
    const auto central = [this](int t) {
        return t == primaryType_ || (IsProjection(primaryType_) && t == Opposite(primaryType_));
    };
    // With primary 1 in third angle, the top of type 4 would be type 2, both lateral, so there is
    // no view; its right side gives type 6, the opposite of the primary, and is kept.
    if (!central(referenceType) && !central(type)) return S_FALSE;
    relatedType = type;
    return S_OK;
}

HRESULT VekDbiViewBox::GetRelatedView(int referenceType, int side, int& relatedType, VekMathPlane& plane) const {
    int type = 0;
    const HRESULT rc = GetRelatedViewType(referenceType, side, type);
    // Compares with S_OK rather than testing for failure, so that S_FALSE also returns here with
    // both outputs untouched.
    if (rc != S_OK) return rc;
    VekMathPlane made;
    // Repeats the turn made in GetRelatedViewType, which has already checked the side and scheme.
    const int turned = Turn(side, unfoldingScheme_);
    if (turned < TopLeft) {
        if (FAILED(GetProjectionPlane(type, made))) return E_FAIL;
    } else {
        // Seen from the corner: the reference normal plus the two sides' directions (their opposites in first angle).
        const Frame& f = FrameOf(referenceType);
        int a = 0, b = 0;
        CornerSides(turned, a, b);
        const double sign = positioningMode_ == ThirdAnglePositioning ? 1.0 : -1.0;
        // For reference 1, side TopRight, scheme 0 and third angle, this is Z + Y + X = (1, 1, 1).
        VekMathVector normal =
            ToVector(NormalOf(referenceType)) + sign * (ToVector(Toward(f, a)) + ToVector(Toward(f, b)));
        // Crossing v with the normal gives a first direction perpendicular to both, so the
        // reference's vertical stays upright in the view. For (1, 1, 1) and v = Y, first is (1, 0,
        // -1) and the second direction points along (-1, 2, -1), upward in Y.
        VekMathVector first = ToVector(f.v).Cross(normal);
        if (FAILED(normal.Normalize()) || FAILED(first.Normalize())) return E_FAIL;
        if (FAILED(PlaneOf(orientation_, position_, first, normal.Cross(first), made))) return E_FAIL;
    }
    relatedType = type;
    plane = made;
    return S_OK;
}

HRESULT VekDbiViewBox::ComputeUnfoldingScheme(int primaryType, int topSideType, int& scheme) const {
    // Tries the schemes on a copy, so this box keeps its own; its positioning mode carries over.
    VekDbiViewBox turned = *this;
    turned.primaryType_ = primaryType;
    for (int k = 0; k < 4; ++k) {
        turned.unfoldingScheme_ = k;
        int type = 0;
        const HRESULT rc = turned.GetRelatedViewType(primaryType, Top, type);
        // A bad primary type or positioning mode fails on the first pass and is reported as such,
        // not as a missing scheme.
        if (FAILED(rc)) return rc;
        // For primary 1 in first angle, schemes 0, 1 and 2 put types 3, 5 and 2 on top, so asking
        // for type 2 gives scheme 2. Types 7 and 8 match none, since Top turns into straight sides
        // only.
        if (rc == S_OK && type == topSideType) {
            scheme = k;
            return S_OK;
        }
    }
    VEK_ASSERT_INT(topSideType, "No unfolding puts this view on top");
    return E_INVALIDARG;
}
