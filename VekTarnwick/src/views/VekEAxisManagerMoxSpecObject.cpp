#include "VekEAxisManagerMoxSpecObject.h"

#include <memory>

#include "VekAssert.h"
#include "VekDftModelToolbox.h"
#include "VekIMoxView.h"
#include "VekISketch.h"
#include "VekLayoutClass.h"
#include "VekMoxViewPlanePrivateToolbox.h"
#include "VekMoxViewsAssociationToolbox.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEAxisManagerMoxSpecObject, VekMetaClass::KindDataExtension, VekSpecObjectExt::MetaObject(),
                        VekTypeName::AxisManagerMox)

HRESULT VekEAxisManagerMoxSpecObject::InitUpdateComponent() { return component_.InitDrwUpdateComponent(Self()); }

VekISpecObject_var VekEAxisManagerMoxSpecObject::GetView() {
    VekISpecObject_var father = VekSpecObjectExt::GetFather();
    VEK_ENSURE_POINTER(father, {});
    return father;
}

VekISpecObject_var VekEAxisManagerMoxSpecObject::GetViewSketchSupport(const VekISpecObject_var& view) {
    VekISpecObject_var support;
    VEK_ENSURE_TRUE(
        SUCCEEDED(VekMoxViewPlanePrivateToolbox::GetSketchPlanarSupport(view.get(), VekOut<VekISpecObject>(support))),
        "getSketchSupport failed", {});
    return support;
}

bool VekEAxisManagerMoxSpecObject::IsUpToDate() {
    VEK_ENSURE_TRUE(SUCCEEDED(InitUpdateComponent()), "", true);
    unsigned char cached = 1;
    if (component_.CacheIsValid(cached)) return cached != 0;
    bool status = true;
    if (FAILED(InitUpdateComponent()))
        VEK_ASSERT_BOOL("");
    else if (!component_.IsGarbaged())
        status = VekSpecObjectExt::IsUpToDate(nullptr);
    component_.SetStatusCache(status ? 1 : 0, 1);
    return status;
}

void VekEAxisManagerMoxSpecObject::SetUpToDate(bool upToDate) {
    VekSpecObjectExt::SetUpToDate(upToDate);
    VekISpecObject_var view = GetView();
    if (!view) return;
    if (!upToDate) {
        view->SetUpToDate(false);
        VekISpecObject_var support = GetViewSketchSupport(view);
        if (support)
            support->SetUpToDate(false);
        else
            VEK_ASSERT_MSG("No sketch support on ViewMox");
    }
    view = nullptr;
    VEK_ENSURE_TRUE(SUCCEEDED(InitUpdateComponent()), "", );
    component_.SetStatusCache(upToDate ? 1 : 0, 1);
}

HRESULT VekEAxisManagerMoxSpecObject::Update(VekISpecObject_var context) {
    if (VekSpecObjectExt::IsUpToDate(nullptr)) return S_OK;
    const HRESULT base = VekSpecObjectExt::Update(context);
    if (base != S_OK) return base;
    VekISketch_var sketch(GetView());
    if (!sketch) return S_FALSE;

    VekBaseUnknown_var entity;
    (void)VekMoxViewPlanePrivateToolbox::GetAxisManagerAssocEntity(GetOwner(), VekOut<VekBaseUnknown>(entity));
    if (!entity) {
        // The entity was deleted: nothing is left to follow.
        VEK_ENSURE_TRUE(SUCCEEDED(VekDftModelToolbox::DeleteSpec(GetOwner())), "failed to delete AxisManager", S_OK);
        return S_OK;
    }
    VekMathPlane* found = nullptr;
    (void)VekMoxViewPlanePrivateToolbox::GetAxisManagerAssocPlaneValue(GetOwner(), &found);
    std::unique_ptr<VekMathPlane> plane(found);
    // The platform's update marks the feature up to date itself, without asking SetUpToDate: its node is told here.
    const auto finish = [this](bool done) {
        if (!done) VekSpecObjectExt::SetUpToDate(false);
        if (SUCCEEDED(InitUpdateComponent())) component_.SetStatusCache(done ? 1 : 0, 1);
        return done ? S_OK : E_FAIL;
    };
    if (!plane) return finish(true);

    VekIMoxView_var view(sketch);
    VekMoxViewsAssociationToolbox::VekMoxAssocMode mode = VekMoxViewsAssociationToolbox::AssocModeDirect;
    if (!view || FAILED(VekMoxViewsAssociationToolbox::GetViewAssocMode(view.get(), mode))) {
        VEK_ASSERT_MSG("could not get ViewMox assoc mode");
        return finish(false);
    }
    double origin[3], first[3], second[3];
    VekMathVector d1, d2;
    plane->GetDirections(d1, d2);
    plane->GetOrigin().GetCoord(origin[0], origin[1], origin[2]);
    d1.GetCoord(first[0], first[1], first[2]);
    d2.GetCoord(second[0], second[1], second[2]);
    if (mode == VekMoxViewsAssociationToolbox::AssocModeReversed)
        for (double& c : first) c = -c;
    if (FAILED(sketch->SetAxisData(origin, first, second))) {
        VEK_ASSERT_MSG("Could not modify Sketch axis data");
        return finish(false);
    }
    VekISpecObject_var support = GetViewSketchSupport(VekISpecObject_var(sketch));
    if (support && !support->IsNull())
        (void)support->Update(nullptr);
    else
        VEK_ASSERT_MSG("No SketchSupport on ViewMox");
    return finish(true);
}

void VekEAxisManagerMoxSpecObject::remove(int context) {
    if (context == 0) (void)VekMoxViewPlanePrivateToolbox::RemoveAssocEntityLink(GetOwner());
    VekSpecObjectExt::remove(context);
}

HRESULT VekEAxisManagerMoxSpecObject::ChangeComponentState(int fromState, int toState, VekBaseUnknown* context) {
    VEK_ENSURE_TRUE(SUCCEEDED(InitUpdateComponent()), "", E_UNEXPECTED);
    VEK_ENSURE_TRUE(SUCCEEDED(component_.DoChangeComponentState(fromState, toState, context)), "", E_UNEXPECTED);
    if (component_.IsGarbaged()) component_.SetStatusCache(1, 0);
    return S_OK;
}

HRESULT VekEAxisManagerMoxSpecObject::AddUpdateImpact(VekIDrwUpdateListener* listener) {
    VEK_ENSURE_TRUE(SUCCEEDED(InitUpdateComponent()), "", E_UNEXPECTED);
    return component_.AddUpdateImpact(listener);
}

HRESULT VekEAxisManagerMoxSpecObject::RemoveUpdateImpact(VekIDrwUpdateListener* listener) {
    VEK_ENSURE_TRUE(SUCCEEDED(InitUpdateComponent()), "", E_UNEXPECTED);
    return component_.RemoveUpdateImpact(listener);
}

HRESULT VekEAxisManagerMoxSpecObject::AddApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) {
    VEK_ENSURE_TRUE(SUCCEEDED(InitUpdateComponent()), "", E_UNEXPECTED);
    return component_.AddApplicativeUpdateListener(listener);
}

HRESULT VekEAxisManagerMoxSpecObject::RemoveApplicativeUpdateListener(VekIDrwAppUpdateListener* listener) {
    VEK_ENSURE_TRUE(SUCCEEDED(InitUpdateComponent()), "", E_UNEXPECTED);
    return component_.RemoveApplicativeUpdateListener(listener);
}
