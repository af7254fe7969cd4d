#include "VekExtILinkPositionAdapter.h"

#include <cmath>

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekDftViewMakeUpAdapter.h"
#include "VekDrwTolerance.h"
#include "VekMathLine2D.h"
#include "VekSpecAttrByName.h"

VEK_DEFINE_CLASS(VekExtILinkPositionAdapter, VekMetaClass::KindStatelessExtension,
                 VekIDbiViewPositioningLink::MetaObject(), "View", "VekDrafting")
VEK_DEFINE_FROM_UNKNOWN(VekExtILinkPositionAdapter, VekImplements, VekIDbiViewPositioningLink)

namespace {

constexpr const char* DirectionAttr = "MakeUpAlignDirection";
constexpr const char* PositionModeAttr = "MakeUpPositionLinkMode";
constexpr const char* OrientModeAttr = "MakeUpOrientLinkMode";

bool ReadDirection(VekBaseUnknown* makeUp, VekMathVector2D& direction) {
    VekListOfDouble values;
    if (FAILED(VekSpecAttrByName::GetDoubles(makeUp, DirectionAttr, values)) || values.Size() != 2) return false;
    direction = VekMathVector2D(values[1], values[2]);
    return true;
}

// Set again with the reference it has, an aligned view keeps its side of the reference: that is how it follows it.
bool KeptDirection(VekIDftViewMakeUp* makeUp, VekBaseUnknown* reference, VekMathVector2D& direction) {
    VekBaseUnknown_var current;
    return SUCCEEDED(makeUp->GetViewLink(current)) && current && VekIsEqual(current.get(), reference) &&
           ReadDirection(makeUp, direction);
}

}  // namespace

VekIDftViewMakeUp_var VekExtILinkPositionAdapter::MakeUp() {
    VekIDftViewMakeUp_var makeUp;
    (void)VekDftModelToolbox::FindMakeup(GetOwner(), IID_VekIDftViewMakeUp, VekOut(makeUp));
    return makeUp;
}

HRESULT VekExtILinkPositionAdapter::GetReferenceView(VekBaseUnknown_var& view) {
    view = nullptr;
    // A view not placed yet (no make-up) is positioned on nothing.
    VekIDftViewMakeUp_var makeUp = MakeUp();
    if (!makeUp) return S_FALSE;
    return makeUp->GetViewLink(view);
}

HRESULT VekExtILinkPositionAdapter::GetViewLink(VekBaseUnknown_var& view) { return GetReferenceView(view); }

HRESULT VekExtILinkPositionAdapter::SetReferenceView(VekBaseUnknown* view, int positionLinkMode) {
    VEK_ENSURE_POINTER(view, E_INVALIDARG);
    VekIMoxView_var reference = GetLinkableView(VekBaseUnknown_var(view));
    VEK_ENSURE(reference, "No view to link with", E_FAIL);
    VEK_ENSURE(IsPositionLinkModeAllowed(positionLinkMode), "Position link mode not allowed", E_INVALIDARG);
    VekIDftViewMakeUp_var makeUp = MakeUp();
    VekIDftViewMakeUp_var referenceMakeUp;
    (void)VekDftModelToolbox::FindMakeup(reference.get(), IID_VekIDftViewMakeUp, VekOut(referenceMakeUp));
    VEK_ENSURE_HANDLE(makeUp, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(referenceMakeUp, E_UNEXPECTED);

    VekMathVector2D direction;
    VekMathPoint2D first, second;
    VekMathPlane plane;
    if (HasSectionProfile() == 1 && GetCalloutGeometry(first, second, plane) == S_OK) {
        // The view lies across its callout line: along the line's normal, turned as the reference is.
        double referenceAngle = 0.0;
        (void)referenceMakeUp->GetAngle(referenceAngle);
        const double angle = GetDirectionAngle(second - first) + referenceAngle;
        direction = VekMathVector2D(std::cos(angle), std::sin(angle));
    } else if (!KeptDirection(makeUp.get(), reference.get(), direction)) {
        double rx = 0.0, ry = 0.0, x = 0.0, y = 0.0;
        (void)referenceMakeUp->GetAxisData(rx, ry);
        (void)makeUp->GetAxisData(x, y);
        direction = VekMathVector2D(x - rx, y - ry);
    }
    HRESULT rc = makeUp->LinkWith(reference.get());
    VEK_ENSURE_SUCCESS(rc, "Unable to link the view", rc);
    rc = VekSpecAttrByName::SetInt(makeUp.get(), PositionModeAttr, positionLinkMode);
    if (SUCCEEDED(rc)) {
        VekListOfDouble values;
        // A view standing on its reference's origin (nearer than the smallest distinguishable distance) keeps its
        // place: there is no line to stay on.
        double smallest = 0.0;
        (void)GetDrwTolerance(1, smallest);
        if (direction.Norm() > smallest) {
            values.Append(direction.GetX());
            values.Append(direction.GetY());
        }
        rc = VekSpecAttrByName::SetDoubles(makeUp.get(), DirectionAttr, values);
    }
    VEK_ENSURE_SUCCESS(rc, "Unable to keep the view link", rc);
    return AlignedWithReferenceView();
}

HRESULT VekExtILinkPositionAdapter::AlignedWithReferenceView() {
    VekIDftViewMakeUp_var makeUp = MakeUp();
    VEK_ENSURE_HANDLE(makeUp, E_UNEXPECTED);
    VekMathVector2D direction;
    if (!ReadDirection(makeUp.get(), direction)) return S_FALSE;
    VekBaseUnknown_var reference;
    if (FAILED(makeUp->GetViewLink(reference)) || !reference) return S_FALSE;
    VekIDftViewMakeUp_var referenceMakeUp;
    (void)VekDftModelToolbox::FindMakeup(reference.get(), IID_VekIDftViewMakeUp, VekOut(referenceMakeUp));
    VEK_ENSURE_HANDLE(referenceMakeUp, E_UNEXPECTED);
    double rx = 0.0, ry = 0.0, x = 0.0, y = 0.0;
    (void)referenceMakeUp->GetAxisData(rx, ry);
    (void)makeUp->GetAxisData(x, y);
    VekMathPoint2D projected;
    VEK_ENSURE_SUCCESS(VekMathLine2D({rx, ry}, direction).Project({x, y}, projected), "Unable to align the view",
                       E_FAIL);
    return makeUp->SetAxisData(projected.GetX(), projected.GetY());
}

HRESULT VekExtILinkPositionAdapter::UnAlignedWithReferenceView() {
    VekIDftViewMakeUp_var makeUp = MakeUp();
    VEK_ENSURE_HANDLE(makeUp, E_UNEXPECTED);
    const HRESULT rc = VekSpecAttrByName::SetDoubles(makeUp.get(), DirectionAttr, VekListOfDouble());
    if (FAILED(rc)) return rc;
    // A view whose reference is gone keeps no relation to it: link and relation go together.
    VekBaseUnknown_var reference;
    VekDftViewMakeUpAdapter* adapter = VekDftViewMakeUpAdapter::FromUnknown(makeUp.get());
    if (adapter && makeUp->GetViewLink(reference) != S_OK && FAILED(adapter->DeletePositionRelation())) return E_FAIL;
    return rc;
}

HRESULT VekExtILinkPositionAdapter::IsAlignedWithReferenceView(bool& aligned) {
    aligned = false;
    VekIDftViewMakeUp_var makeUp = MakeUp();
    if (!makeUp) return S_OK;
    VekMathVector2D direction;
    aligned = ReadDirection(makeUp.get(), direction);
    return S_OK;
}

HRESULT VekExtILinkPositionAdapter::GetPositionLinkMode(int& mode) {
    mode = -1;
    VekIDftViewMakeUp_var makeUp = MakeUp();
    VEK_ENSURE_HANDLE(makeUp, E_UNEXPECTED);
    return VekSpecAttrByName::GetInt(makeUp.get(), PositionModeAttr, mode);
}

HRESULT VekExtILinkPositionAdapter::ChangePositionLinkMode(int mode) {
    VEK_ENSURE(IsPositionLinkModeAllowed(mode), "Position link mode not allowed", E_INVALIDARG);
    VekIDftViewMakeUp_var makeUp = MakeUp();
    VEK_ENSURE_HANDLE(makeUp, E_UNEXPECTED);
    return VekSpecAttrByName::SetInt(makeUp.get(), PositionModeAttr, mode);
}

HRESULT VekExtILinkPositionAdapter::GetOrientLinkMode(int& mode) {
    mode = -1;
    VekIDftViewMakeUp_var makeUp = MakeUp();
    VEK_ENSURE_HANDLE(makeUp, E_UNEXPECTED);
    return VekSpecAttrByName::GetInt(makeUp.get(), OrientModeAttr, mode);
}

HRESULT VekExtILinkPositionAdapter::ChangeOrientLinkMode(int mode) {
    VekIDftViewMakeUp_var makeUp = MakeUp();
    VEK_ENSURE_HANDLE(makeUp, E_UNEXPECTED);
    return VekSpecAttrByName::SetInt(makeUp.get(), OrientModeAttr, mode);
}

HRESULT VekExtILinkPositionAdapter::RemoveViewLink() {
    VekIDftViewMakeUp_var makeUp = MakeUp();
    VEK_ENSURE_HANDLE(makeUp, E_UNEXPECTED);
    HRESULT rc = makeUp->RemoveViewLink();
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetDoubles(makeUp.get(), DirectionAttr, VekListOfDouble());
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetInt(makeUp.get(), PositionModeAttr, -1);
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetInt(makeUp.get(), OrientModeAttr, -1);
    return rc;
}

HRESULT VekExtILinkPositionAdapter::LinkWith(VekBaseUnknown*) { return VekNotImplemented(); }

HRESULT VekExtILinkPositionAdapter::DoComputeDeAlignment() { return VekNotImplemented(); }

HRESULT VekExtILinkPositionAdapter::UpdateInfoViewLink() { return VekNotImplemented(); }

VekIMoxView_var VekExtILinkPositionAdapter::GetLinkableView(VekBaseUnknown_var object) {
    return VekIMoxView_var(object);
}

int VekExtILinkPositionAdapter::HasSectionProfile() { return 0; }

HRESULT VekExtILinkPositionAdapter::GetCalloutGeometry(VekMathPoint2D&, VekMathPoint2D&, VekMathPlane&) {
    return E_FAIL;
}

double VekExtILinkPositionAdapter::GetDirectionAngle(const VekMathVector2D&) { return 0.0; }

bool VekExtILinkPositionAdapter::IsPositionLinkModeAllowed(int) { return false; }

VekMoxSectionProfile* VekExtILinkPositionAdapter::GetSectionProfile() { return nullptr; }
