#include "VekMoxExtVisuFilterable.h"

#include "VekAssert.h"
#include "VekCallbacks.h"
#include "VekISpecEvents.h"
#include "VekISpecObject.h"
#include "VekIsContainerBeingClosed.h"
#include "VekLayoutClass.h"
#include "VekMoxFilterableStatusOperation.h"

VEK_DEFINE_LAYOUT_CLASS(VekMoxExtVisuFilterable, VekMetaClass::KindFreeStanding, VekIMoxVisuFilterable::MetaObject())

VekMoxExtVisuFilterable::~VekMoxExtVisuFilterable() {
    if (subscription_ != 0) UnsubscribeFromFeature();
}

HRESULT VekMoxExtVisuFilterable::CodeOf(unsigned int status) {
    switch (status) {
        case FilterableStatusFilterable: return S_OK;
        case FilterableStatusNotFilterable: return S_FALSE;
        case FilterableStatusSuspended: return S_FILTERABLE_SUSPENDED;
        default: return E_FAIL;
    }
}

HRESULT VekMoxExtVisuFilterable::GetFilterableStatus() const { return CodeOf(status_); }

HRESULT VekMoxExtVisuFilterable::IsFilterable(VekBaseUnknown* layout, VekBaseUnknown* reference3D) {
    VEK_ENSURE_POINTER(layout, E_UNEXPECTED);
    if (evaluationMode_ != DynamicEvaluation) {
        VEK_ASSERT_MSG("only DynamicEvaluation is authorized");
        if (SUCCEEDED(CodeOf(status_))) return CodeOf(status_);
    }
    const unsigned int status = GetOwner()->IsNull() ? static_cast<unsigned int>(FilterableStatusNotFilterable)
                                                     : EvaluateFilterability(layout, reference3D);
    // A question tells nobody: listeners hear of changes, not of evaluations.
    SetFilterableStatus(status, false);
    return CodeOf(status_);
}

unsigned int VekMoxExtVisuFilterable::EvaluateFilterability(VekBaseUnknown*, VekBaseUnknown*) {
    VEK_ASSERT_MSG("EvaluateFilterability or IsFilterable MUST be redefined");
    return FilterableStatusUndefined;
}

void VekMoxExtVisuFilterable::SetFilterableStatus(unsigned int status, bool notify) {
    VEK_ENSURE(status != FilterableStatusUndefined, "Undefined status forbidden for SetFilterableStatus", );
    if (status == status_) return;
    const unsigned int old = status_;
    status_ = status;
    if (!notify || !observable_) return;
    VekBaseUnknown_var keep(GetOwner());
    VekMoxFilterableStatusOperation operation(this, old, status);
    (void)observable_->InvokeClients(&operation, 0);
}

HRESULT VekMoxExtVisuFilterable::AddListener(VekBaseUnknown* listener) {
    if (!observable_) observable_ = std::make_unique<VekDbiObservable>(ObservableName);
    VEK_ENSURE_POINTER(observable_, E_UNEXPECTED);
    (void)observable_->AddListener(listener);
    if (subscription_ == 0) {
        VekISpecEvents_var events(GetOwner());
        if (!events) {
            VEK_ASSERT_NULL_HANDLER();
            return S_OK;
        }
        // The deletion of the feature, not its changes: a changed feature is still what it was.
        subscription_ = VekAddCallback(GetOwner(), events->GetSpecDeleteEventName(), &OnFeatureEvent, this);
    }
    return S_OK;
}

HRESULT VekMoxExtVisuFilterable::RemoveListener(VekBaseUnknown* listener) {
    if (observable_) (void)observable_->RemoveListener(listener);
    return S_OK;
}

HRESULT VekMoxExtVisuFilterable::GetAbsorbingObject(VekIMoxVisuFilterable_var& absorbing) {
    absorbing = static_cast<VekIMoxVisuFilterable*>(this);
    return S_OK;
}

HRESULT VekMoxExtVisuFilterable::GetRepresentingObject(VekIMoxVisuFilterable_var& representing) {
    representing = static_cast<VekIMoxVisuFilterable*>(this);
    return S_OK;
}

HRESULT VekMoxExtVisuFilterable::ListRepresentingObjects(VekListValVekBaseUnknown_var& objects) {
    VekIMoxVisuFilterable_var representing;
    if (SUCCEEDED(GetRepresentingObject(representing)) && representing)
        objects.Append(VekBaseUnknown_var(representing.get()));
    return S_OK;
}

bool VekMoxExtVisuFilterable::IsInSameContainer(VekBaseUnknown* other) {
    VekISpecObject_var self(GetOwner());
    VekISpecObject_var feature(other);
    if (!self || !feature) {
        VEK_ASSERT_NULL_HANDLER();
        return false;
    }
    VekIContainer_var mine = self->GetFeatContainer();
    VekIContainer_var theirs = feature->GetFeatContainer();
    if (!mine || !theirs) {
        VEK_ASSERT_NULL_HANDLER();
        return false;
    }
    return VekIsEqual(mine.get(), theirs.get());
}

void VekMoxExtVisuFilterable::UnsubscribeFromFeature() {
    VEK_ENSURE_TRUE(subscription_ != 0, "", );
    (void)VekRemoveCallback(GetOwner(), subscription_);
    subscription_ = 0;
}

void VekMoxExtVisuFilterable::OnFeatureEvent(const std::string&, void*, VekBaseUnknown*, void* clientData,
                                             VekCallbackHandle) {
    static_cast<VekMoxExtVisuFilterable*>(clientData)->FeatureWentAway();
}

void VekMoxExtVisuFilterable::FeatureWentAway() {
    if (subscription_ != 0) UnsubscribeFromFeature();
    bool closing = false;
    VekISpecObject_var self(GetOwner());
    VekIContainer_var container = self ? self->GetFeatContainer() : nullptr;
    if (!container) {
        VEK_ASSERT_NULL_HANDLER();
    } else {
        const HRESULT rc = VekIsContainerBeingClosed(container.get());
        if (FAILED(rc)) VEK_ASSERT_MSG("Container KO");
        closing = rc == S_OK;
    }
    // A closing document tells nobody: its filters go with it.
    SetFilterableStatus(FilterableStatusNotFilterable, !closing);
}
