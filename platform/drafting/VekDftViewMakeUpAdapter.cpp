/*
 * Keeps a view's placement on its sheet (scale, angle, axis point, frame and link) in the
 * attributes of a make-up feature and tells observers when it changes. The setters of these values
 * go through Change, which runs a hook, the write, a second hook and the notice in that order.
 * LinkWith also creates and restores the relation features that go with a link, and RemoveViewLink
 * deletes the positioning relation again. Derived classes steer this through the Do... hooks,
 * while InitAttributes writes without hooks or notices.
 */
#include "VekDftViewMakeUpAdapter.h"

#include <cmath>

#include "VekAssert.h"
#include "VekDbiInvokeOperation.h"
#include "VekDftModelToolbox.h"
#include "VekDrwPositionRelationExt.h"
#include "VekDrwTolerance.h"
#include "VekDrwViewLinkObject.h"
#include "VekFeature.h"
#include "VekIParmRestore.h"
#include "VekISheet.h"
#include "VekISpecAttrAccess.h"
#include "VekSpecAttrByName.h"
#include "VekSpecModeler.h"

VEK_DEFINE_CLASS(VekDftViewMakeUpAdapter, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "DrwViewMakeUp",
                 "VekDrafting")
VEK_DEFINE_FROM_UNKNOWN(VekDftViewMakeUpAdapter, VekImplements, VekIDftViewMakeUp)

namespace {

constexpr const char* ScaleAttr = "MakeUpScale";
constexpr const char* AngleAttr = "MakeUpAngle";
// Holds the axis point as a list of two doubles, x then y; whether the axis is shown is the
// separate flag in AxisShownAttr.
constexpr const char* AxisAttr = "MakeUpAxisData";
constexpr const char* FrameAttr = "MakeUpFrame";
constexpr const char* AxisShownAttr = "MakeUpAxis";
constexpr const char* LinkAttr = "MakeUpViewLink";
constexpr const char* RelationAttr = "MakeUpPositionRelation";
constexpr const char* DirectionAttr = "MakeUpAlignDirection";
constexpr const char* PositionModeAttr = "MakeUpPositionLinkMode";
constexpr const char* OrientModeAttr = "MakeUpOrientLinkMode";
constexpr const char* KnowledgeRelationType = "TuvRelation";

// A new feature of a late type in the make-up's container, for the caller.
VekBaseUnknown_var MakeFeature(VekBaseUnknown* makeUp, const char* lateType) {
    VekFeature* f = VekFeature::FromUnknown(makeUp);
    const VekMetaClass* type = fct_FindMetaObject(lateType);
    VekBaseUnknown_var made;
    // An empty handle is the only sign of failure, here and when the creation below fails, so
    // callers must test it.
    if (f == nullptr || type == nullptr) return made;
    (void)VekSpecModeler::CreateFeature(type, f->GetContainer(), {}, VekOut<VekFeature, VekBaseObject>(made));
    return made;
}

// Carries one change to the listeners that InvokeClients runs it on. It keeps a bare pointer to
// the make-up, so it must not outlive the call in Notify that builds it.
class MakeUpChanged : public VekDbiInvokeOperation {
public:
    MakeUpChanged(VekBaseUnknown* makeUp, VekVMUChange change) : makeUp_(makeUp), change_(change) {}
    HRESULT Run(VekBaseUnknown* listener) override {
        VekIDftVMUObserver_var observer(listener);
        VEK_ENSURE_HANDLE(observer, E_UNEXPECTED);
        observer->OnMakeUpModified(makeUp_, change_);
        return S_OK;
    }

private:
    VekBaseUnknown* makeUp_;
    VekVMUChange change_;
};

// The setters call this before Change, so a refused value runs no hook, writes nothing and
// notifies nobody.
HRESULT Refuse() {
    VEK_ASSERT_MSG("Invalid make-up value");
    return E_INVALIDARG;
}

}  // namespace

template <class Write>
HRESULT VekDftViewMakeUpAdapter::Change(VekVMUChange change, Write write) {
    // A failure of this hook vetoes the change while nothing is written yet.
    HRESULT rc = DoBeforeChange(change);
    if (FAILED(rc)) return rc;
    // Taken after the hook, so that anything the hook itself writes to the make-up does not pass
    // for the change.
    const int stamp = VekFeature::FromUnknown(GetOwner()) ? VekFeature::FromUnknown(GetOwner())->GetTimeStamp() : 0;
    rc = write();
    if (FAILED(rc)) return rc;
    // An equal value writes nothing and keeps the time stamp: no notice then.
    if (VekFeature::FromUnknown(GetOwner())->GetTimeStamp() == stamp) return S_OK;
    (void)DoAfterChange(change);
    (void)Notify(change);
    // The value is already written, so a failing second hook or observer does not turn the answer
    // into a failure.
    return S_OK;
}

HRESULT VekDftViewMakeUpAdapter::Notify(VekVMUChange change) {
    MakeUpChanged operation(GetOwner(), change);
    return observers_.InvokeClients(&operation, 0);
}

HRESULT VekDftViewMakeUpAdapter::GetSheet(VekBaseUnknown_var& sheet) {
    VekFeature* f = VekFeature::FromUnknown(GetOwner());
    // A make-up not yet on a sheet is an ordinary state: S_FALSE, with sheet left as the caller
    // had it.
    if (f == nullptr || f->GetFather() == nullptr) return S_FALSE;
    VekISheet_var owner(static_cast<VekBaseObject*>(f->GetFather()));
    if (!owner) return S_FALSE;
    sheet = VekBaseUnknown_var(owner->GetImpl());
    return S_OK;
}

HRESULT VekDftViewMakeUpAdapter::GetScaleFactor(double& factor) {
    double scale = 1.0;
    HRESULT rc = GetScale(scale);
    if (FAILED(rc)) return rc;
    VekBaseUnknown_var sheet;
    // SUCCEEDED also accepts S_FALSE, so the handle is tested too. A scale of 0.5 on a sheet of
    // scale 2.0 gives 1.0; without a sheet the factor stays 0.5.
    VekISheet_var s = SUCCEEDED(GetSheet(sheet)) && sheet ? VekISheet_var(sheet) : nullptr;
    factor = scale * (s ? s->GetScale() : 1.0);
    return S_OK;
}

HRESULT VekDftViewMakeUpAdapter::SetAxisVisibility(bool visible) {
    // Announced as AxisData, the same change as a moved axis, so an observer must read both to
    // know which it was.
    return Change(VekVMUChange::AxisData,
                  [&] { return VekSpecAttrByName::SetBool(GetOwner(), AxisShownAttr, visible); });
}

HRESULT VekDftViewMakeUpAdapter::IsAxisVisible(bool& visible) {
    const HRESULT rc = VekSpecAttrByName::GetBool(GetOwner(), AxisShownAttr, visible);
    return FAILED(rc) ? rc : S_OK;
}

// These defaults accept everything. An override of DoBeforeChange or DoCheckLink stops the
// operation by returning a failure, whereas the answer of DoAfterChange is ignored by Change.
HRESULT VekDftViewMakeUpAdapter::DoBeforeChange(VekVMUChange) { return S_OK; }
HRESULT VekDftViewMakeUpAdapter::DoAfterChange(VekVMUChange) { return S_OK; }
HRESULT VekDftViewMakeUpAdapter::DoCheckLink(VekBaseUnknown*) { return S_OK; }
HRESULT VekDftViewMakeUpAdapter::DoGetDelegated(VekBaseUnknown_var& delegated) { return GetView(delegated); }

HRESULT VekDftViewMakeUpAdapter::GetScale(double& scale) {
    const HRESULT rc = VekSpecAttrByName::GetDouble(GetOwner(), ScaleAttr, scale);
    // Any success code becomes S_OK, here and in the similar getters, so callers see either S_OK
    // or a failure.
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekDftViewMakeUpAdapter::GetAngle(double& angle) {
    const HRESULT rc = VekSpecAttrByName::GetDouble(GetOwner(), AngleAttr, angle);
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekDftViewMakeUpAdapter::GetPosition(double& x, double& y) { return GetAxisData(x, y); }

HRESULT VekDftViewMakeUpAdapter::SetScale(double scale) {
    double low = 0.0, high = 0.0;
    (void)GetDrwTolerance(6, low);
    (void)GetDrwTolerance(7, high);
    // The bounds themselves are allowed. The finite test is needed because NaN compares false with
    // both bounds and would otherwise pass.
    if (!std::isfinite(scale) || scale < low || scale > high) return Refuse();
    return Change(VekVMUChange::Scale, [&] { return VekSpecAttrByName::SetDouble(GetOwner(), ScaleAttr, scale); });
}

HRESULT VekDftViewMakeUpAdapter::SetAngle(double angle) {
    // Any finite angle is kept as given; it is not reduced to one turn.
    if (!std::isfinite(angle)) return Refuse();
    return Change(VekVMUChange::Angle, [&] { return VekSpecAttrByName::SetDouble(GetOwner(), AngleAttr, angle); });
}

// Position and axis data are the same two numbers, so moving the view is announced as AxisData.
HRESULT VekDftViewMakeUpAdapter::SetPosition(double x, double y) { return SetAxisData(x, y); }

HRESULT VekDftViewMakeUpAdapter::IsFrameVisible(bool& visible) {
    const HRESULT rc = VekSpecAttrByName::GetBool(GetOwner(), FrameAttr, visible);
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekDftViewMakeUpAdapter::SetFrameVisibility(bool visible) {
    return Change(VekVMUChange::Frame, [&] { return VekSpecAttrByName::SetBool(GetOwner(), FrameAttr, visible); });
}

HRESULT VekDftViewMakeUpAdapter::LinkWith(VekBaseUnknown* view) {
    VekISpecObject_var spec(view);
    VekFeature* target = VekFeature::FromUnknown(view);
    VekFeature* self = VekFeature::FromUnknown(GetOwner());
    VekBaseUnknown_var own;
    (void)GetView(own);
    // The target must be a "View" feature of the make-up's own document, and not the view this
    // make-up places, which would then be positioned on itself.
    VEK_ENSURE(spec && target != nullptr && self != nullptr && spec->IsAKindOfType("View") &&
                   target->GetDocument() == self->GetDocument() && !VekIsEqual(own.get(), view),
               "Cannot link the make-up with that object", E_INVALIDARG);
    // Called after the general tests, so an override can count on a non-null view of the same
    // document, and before any write, so that it can still refuse.
    HRESULT rc = DoCheckLink(view);
    if (FAILED(rc)) return rc;
    // The knowledge area declares the relation that drives the positioning: without it nothing is linked.
    VEK_ENSURE(VekSpecAttrByName::GetFeature(GetOwner(), RelationAttr) || fct_FindMetaObject(KnowledgeRelationType),
               "Cannot create the control relation", E_FAIL);
    rc = Change(VekVMUChange::Link, [&] { return VekSpecAttrByName::SetFeature(GetOwner(), LinkAttr, view); });
    if (FAILED(rc)) return rc;
    // Runs even when the same view is linked again and Change wrote nothing, so the relations are
    // restored in that case too.
    return BindPositionRelation();
}

HRESULT VekDftViewMakeUpAdapter::BindPositionRelation() {
    VekBaseUnknown_var relation = VekSpecAttrByName::GetFeature(GetOwner(), RelationAttr);
    // The pair of relations is made once and reused: linking to another view later finds the
    // relation and goes straight to the restoring.
    if (!relation) {
        relation = MakeFeature(GetOwner(), VekDrwPositionRelationExt::TypeName);
        VEK_ENSURE(relation, "Cannot create the positioning relation", E_FAIL);
        HRESULT rc = VekSpecAttrByName::SetFeature(GetOwner(), RelationAttr, relation.get());
        VEK_ENSURE_SUCCESS(rc, "Cannot keep the positioning relation", rc);
        VekBaseUnknown_var control = MakeFeature(GetOwner(), KnowledgeRelationType);
        VEK_ENSURE(control, "Cannot create the control relation", E_FAIL);
        rc = VekSpecAttrByName::SetFeature(relation.get(), VekDrwPositionRelationExt::ControlAttr, control.get());
        VEK_ENSURE_SUCCESS(rc, "Cannot keep the control relation", rc);
    }
    VekIParmRestore_var restore(relation);
    VEK_ENSURE_HANDLE(restore, E_UNEXPECTED);
    HRESULT rc = restore->Restore();
    if (FAILED(rc)) return rc;
    // Read back from the relation, since the local handle above exists only when the pair has just
    // been made. The positioning relation is restored first, and its failure leaves the control
    // relation alone.
    VekIParmRestore_var control(VekSpecAttrByName::GetFeature(relation.get(), VekDrwPositionRelationExt::ControlAttr));
    VEK_ENSURE_HANDLE(control, E_UNEXPECTED);
    return control->Restore();
}

HRESULT VekDftViewMakeUpAdapter::RemoveViewLink() {
    const HRESULT rc =
        Change(VekVMUChange::Link, [&] { return VekSpecAttrByName::SetFeature(GetOwner(), LinkAttr, nullptr); });
    if (FAILED(rc)) return rc;
    // S_FALSE, for a make-up without a relation, is no failure here, so removing a link that was
    // never made still succeeds.
    return FAILED(DeletePositionRelation()) ? E_FAIL : rc;
}

// Unlike RemoveViewLink this keeps the positioning relation and resets the alignment direction and
// both link modes instead. Those resets go past Change, so observers hear of the link at most. The
// first failing write ends the chain.
HRESULT VekDftViewMakeUpAdapter::ClearViewLink() {
    HRESULT rc =
        Change(VekVMUChange::Link, [&] { return VekSpecAttrByName::SetFeature(GetOwner(), LinkAttr, nullptr); });
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetDoubles(GetOwner(), DirectionAttr, VekListOfDouble());
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetInt(GetOwner(), PositionModeAttr, -1);
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetInt(GetOwner(), OrientModeAttr, -1);
    return FAILED(rc) ? rc : S_OK;
}

HRESULT VekDftViewMakeUpAdapter::DeletePositionRelation() {
    VekBaseUnknown_var relation = VekSpecAttrByName::GetFeature(GetOwner(), RelationAttr);
    if (!relation) return S_FALSE;
    return VekDftModelToolbox::DeleteSpec(relation.get());
}

// The answer is S_OK even when nothing is linked, so callers must test link and relation for null.
HRESULT VekDftViewMakeUpAdapter::GetPositioning(VekBaseUnknown_var& link, int& mode, VekBaseUnknown_var& relation) {
    link = nullptr;
    relation = VekSpecAttrByName::GetFeature(GetOwner(), RelationAttr);
    mode = -1;
    (void)VekSpecAttrByName::GetInt(GetOwner(), PositionModeAttr, mode);
    VekBaseUnknown_var reference;
    // The reference view serves only as the test for a link; the object handed out is built on the
    // make-up, and Adopt takes it over without adding a reference.
    if (GetViewLink(reference) == S_OK)
        link = VekBaseUnknown_var::Adopt(static_cast<VekIDrwViewLink*>(new VekDrwViewLinkObject(GetOwner())));
    return S_OK;
}

HRESULT VekDftViewMakeUpAdapter::GetViewLink(VekBaseUnknown_var& view) {
    view = VekSpecAttrByName::GetFeature(GetOwner(), LinkAttr);
    // An unset link is S_FALSE with an empty handle, which SUCCEEDED accepts; compare with S_OK,
    // as GetPositioning does, or test the handle. GetView answers the same way.
    return view ? S_OK : S_FALSE;
}

HRESULT VekDftViewMakeUpAdapter::GetView(VekBaseUnknown_var& view) {
    view = VekSpecAttrByName::GetFeature(GetOwner(), ViewAttr);
    return view ? S_OK : S_FALSE;
}

HRESULT VekDftViewMakeUpAdapter::GetAxisData(double& x, double& y) {
    VekISpecAttrAccess_var access(GetOwner());
    if (!access) return E_UNEXPECTED;
    auto key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(AxisAttr));
    if (!key) return E_ACCESSDENIED;
    VekListOfDouble list;
    const HRESULT rc = access->GetListOfDoubles(key.get(), list);
    // x and y are assigned only after this test, so a failed read leaves the caller's numbers
    // alone.
    if (FAILED(rc)) return rc;
    // An axis never written is the sheet's origin.
    x = list.Size() == 2 ? list[1] : 0.0;
    // The list counts from 1, so (120, 80) gives x = 120 and y = 80; a list of any other length
    // than two gives 0 for both.
    y = list.Size() == 2 ? list[2] : 0.0;
    return S_OK;
}

HRESULT VekDftViewMakeUpAdapter::SetAxisData(double x, double y) {
    if (!std::isfinite(x) || !std::isfinite(y)) return Refuse();
    return Change(VekVMUChange::AxisData, [&] {
        VekISpecAttrAccess_var access(GetOwner());
        if (!access) return E_UNEXPECTED;
        auto key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(AxisAttr));
        if (!key) return E_ACCESSDENIED;
        VekListOfDouble list;
        // The order must match GetAxisData, which takes the first entry as x. Both numbers go in
        // one write, so a move gives a single notice.
        list.Append(x);
        list.Append(y);
        return access->SetListOfDoubles(key.get(), list);
    });
}

HRESULT VekDftViewMakeUpAdapter::AddVMUObserver(VekBaseUnknown* observer) {
    // The handle only proves that the interface is there, which MakeUpChanged::Run needs later;
    // the pointer registered is the one the caller gave.
    VekIDftVMUObserver_var check(observer);
    VEK_ENSURE_HANDLE(check, E_UNEXPECTED);
    return observers_.AddListener(observer);
}

HRESULT VekDftViewMakeUpAdapter::RemoveVMUObserver(VekBaseUnknown* observer) {
    VEK_ENSURE_POINTER(observer, E_INVALIDARG);
    return observers_.RemoveListener(observer);
}

// Fills a make-up without Change, so no hook runs and no observer is told. The limits of SetScale
// and the finite tests are not applied either: the caller must pass values that the setters would
// accept. The first failing write ends the chain and is the answer, with the earlier ones kept.
HRESULT VekDftViewMakeUpAdapter::InitAttributes(double x, double y, double scale, double angle) {
    VekISpecAttrAccess_var access(GetOwner());
    if (!access) return E_UNEXPECTED;
    auto key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(AxisAttr));
    if (!key) return E_ACCESSDENIED;
    VekListOfDouble list;
    list.Append(x);
    list.Append(y);
    HRESULT rc = access->SetListOfDoubles(key.get(), list);
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetDouble(GetOwner(), ScaleAttr, scale);
    if (SUCCEEDED(rc)) rc = VekSpecAttrByName::SetDouble(GetOwner(), AngleAttr, angle);
    return rc;
}
