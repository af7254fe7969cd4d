/*
 * Carries a layout view through its update on top of the host's view adapter. Update first brings
 * the view's own flag in line with its drawing-update node, then UpdateViewContent handles the
 * plane, the sketch, the use-edges and the filter in that order. Build adds error handling around
 * the host's build, and SetUpToDate spreads an out-of-date state to the sheet. The remaining
 * overrides are mostly refusals or neutral answers for operations that a layout view does not
 * support.
 */
#include "VekViewMoxAdapter.h"

#include "VekAssert.h"
#include "VekDfsVisuEventsToolbox.h"
#include "VekEnvironment.h"
#include "VekExceptionScope.h"
#include "VekIDrwUpdateObservable.h"
#include "VekIMoxView.h"
#include "VekISpecAttrAccess.h"
#include "VekIUpdateError.h"
#include "VekIUseEdgeOwner.h"
#include "VekKeySetPellwise.h"
#include "VekLayoutClass.h"
#include "VekMfErrUpdate.h"
#include "VekMoxFilterToolbox.h"
#include "VekMoxViewsAssociationToolbox.h"
#include "VekMsgCatalog.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekViewMoxAdapter, VekMetaClass::KindFreeStanding, VekBaseUnknown::MetaObject(), "VekNull")
VEK_DEFINE_FROM_UNKNOWN(VekViewMoxAdapter, VekViewAdapter, VekIView)

HRESULT VekViewMoxAdapter::Update(VekISpecObject_var context) {
    // The feature's own flag: the sketch's update, which does the work, reads only that one.
    if (VekViewAdapter::IsUpToDate(context)) {
        // The flag is only ever lowered here. With the flag up to date and the node out of date,
        // SetUpToDate(false) makes the inherited update find work to do, and marks the sheet out
        // of date as well.
        VekIDrwUpdateObservable_var node(GetOwner());
        if (node && !node->IsUpToDate()) SetUpToDate(false);
    }
    return VekViewAdapter::Update(context);
}

HRESULT VekViewMoxAdapter::Build() {
    const HRESULT rc = VekViewAdapter::Build();
    // The host's error handling evaluates the sketch again through Build: that inner call only evaluates.
    if (managingErrors_) return rc;
    // The flag must be set before ManageErrors, which can come back into Build, and must be
    // cleared even when an exception leaves it; left set, it would switch off error handling for
    // later builds of this view.
    managingErrors_ = true;
    const VekScopeExit reset([this] { managingErrors_ = false; });
    (void)ManageErrors();
    return rc;
}

void VekViewMoxAdapter::SetUpToDate(bool upToDate) {
    VekViewAdapter::SetUpToDate(upToDate);
    if (upToDate) return;
    // A view that is not on a sheet yet gives an empty handle, and the change then stops at the
    // view.
    VekISheet_var sheet = GetSheet();
    VekISpecObject_var sheetSpec(sheet);
    if (sheetSpec) sheetSpec->SetUpToDate(false);
}

void VekViewMoxAdapter::SetViewType(int) { VEK_ASSERT_MSG("VekIView::SetViewType is deprecated for mox"); }

// An empty list is a regular answer here, so nothing is logged, unlike the refused operations.
VekListValVekISpecObject_var VekViewMoxAdapter::GetSpecList() { return {}; }

int VekViewMoxAdapter::IsSketchView() { return 1; }

VekILinkableObject_var VekViewMoxAdapter::GetDoc() {
    VEK_ASSERT_MSG("GetDoc is Mox deprecated");
    return nullptr;
}

VekIGenerSpec_var VekViewMoxAdapter::GetGenerSpec() { return nullptr; }

VekIContainer_var VekViewMoxAdapter::GetPart() {
    // Read once per process; the switch only silences the refusal.
    static const bool allowed = VekGetEnv(AllowGetPartVariable);
    if (!allowed) VEK_ASSERT_MSG("GetPart is Mox deprecated");
    return nullptr;
}

void VekViewMoxAdapter::SetPart(VekIContainer_var) { VEK_ASSERT_MSG("SetPart is Mox deprecated"); }

void VekViewMoxAdapter::SetDoc(VekILinkableObject_var) { VEK_ASSERT_MSG("SetDoc is Mox deprecated"); }

void VekViewMoxAdapter::AddDrwCallout(VekBaseUnknown_var) { VEK_ASSERT_MSG("AddDrwCallout is Mox deprecated"); }

void VekViewMoxAdapter::RemoveDrwCallout(VekBaseUnknown_var) { VEK_ASSERT_MSG("RemoveDrwCallout is Mox deprecated"); }

HRESULT VekViewMoxAdapter::DoBeforeViewUpdate(VekISpecObject_var) { return S_OK; }

HRESULT VekViewMoxAdapter::DoAfterViewUpdate(VekISpecObject_var) { return S_OK; }

HRESULT VekViewMoxAdapter::DoBeforeNaming() { return S_OK; }

HRESULT VekViewMoxAdapter::UpdateViewContent(VekISpecObject_var context) {
    VekBaseUnknown* view = GetOwner();
    VekIMoxView_var marker(view);
    VEK_ENSURE(marker, "No VekIMoxView on viewMox", S_FALSE);
    // An associative view follows its 3D entity: its plane first, and nothing else when that fails.
    if (VekMoxViewsAssociationToolbox::IsAssociativeView(marker.get()) == S_OK &&
        FAILED(VekMoxViewsAssociationToolbox::UpdateViewMoxPlane(marker.get())))
        return S_FALSE;
    // The call names the sketch class to reach its evaluation directly; a plain Update would be
    // the virtual one and start the whole view update again.
    const HRESULT sketchRc = VekSketchExtISpecObject::Update(context);

    // Use-edges are announced as modified whatever the sketch answered, and a view without them is
    // logged but does not change the answer.
    VekIUseEdgeOwner_var owner(view);
    if (!owner) {
        VEK_ASSERT_MSG("Could not retrieve use-edges");
    } else {
        // The list is counted from 1, so the last element is at Size().
        VekListValVekBaseUnknown_var useEdges;
        (void)owner->ListAggregated(useEdges);
        // The size is read on every turn: a listener of an event may change the list.
        for (int i = 1; i <= useEdges.Size(); ++i)
            (void)VekDfsVisuEventsToolbox::DispatchModify(useEdges[i].get(), IID_VekBaseUnknown);
    }
    // The filter is updated only after a clean S_OK from the sketch. A sketch answer of S_FALSE or
    // an error goes back as it is, whereas a filter failure is lowered to S_FALSE.
    if (sketchRc != S_OK) return sketchRc;
    return FAILED(VekMoxFilterToolbox::UpdateAssociatedFilter(view)) ? S_FALSE : S_OK;
}

// Normal completion is by exception, so code after a call to this method runs only when one of the
// two interfaces is missing. An earlier error is cleared before the new one is recorded.
HRESULT VekViewMoxAdapter::RaiseLockedViewUpdateError() {
    VekBaseUnknown* view = GetOwner();
    VekIUpdateError_var errors(view);
    VekISpecObject_var spec(view);
    VEK_ENSURE_HANDLE(errors, S_FALSE);
    VEK_ENSURE_HANDLE(spec, S_FALSE);
    errors->ResetUpdateError();
    VekMfErrUpdate error;
    error.SetAssociatedFeature(spec.get());
    error.SetDiagnostic(
        VekMsgCatalog::BuildMessage(VekMessageName::VekViewMoxErrorUpdate, VekMessageName::LockedView).str());
    errors->SetUpdateError(&error);
    throw error;
}

HRESULT VekViewMoxAdapter::DoAfterLockChange(bool) { return S_OK; }

HRESULT VekViewMoxAdapter::GetViewTypeForNaming(int& viewType) {
    VekBaseUnknown* owner = GetOwner();
    VekIView_var view(owner);
    VekISpecAttrAccess_var access(owner);
    VEK_ENSURE_HANDLE(view, E_UNEXPECTED);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    // The read's answer is ignored; the starting value 0 stands for the unswapped type.
    int strategy = 0;
    (void)access->GetInteger(VekKeySetPellwise::GetKeyViewMoxNamingStrategy(), strategy);
    const int type = view->GetViewType();
    viewType = type;
    // With strategy 1, type 2 gives 3, type 3 gives 2, and type 5 stays 5. An unknown strategy is
    // logged, yet still gives the plain type with S_OK.
    if (strategy == 1) {
        if (type == 2)
            viewType = 3;
        else if (type == 3)
            viewType = 2;
    } else if (strategy != 0) {
        VEK_ASSERT_MSG("Unknown naming strategy.");
    }
    return S_OK;
}
