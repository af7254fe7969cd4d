// Base of every filterability extension: keeps the object's filterable status, answers VekIMoxVisuFilterable with
// the status's code, owns the "MOX_FILTER" observable that tells the filters of status changes, and listens to its
// feature's deletion so that a feature that goes away becomes not filterable and says so. A derived class states
// its rule in EvaluateFilterability (or replaces IsFilterable); everything else is inherited.
#pragma once
#include <memory>

#include "VekCallbackManager.h"
#include "VekClass.h"
#include "VekDbiObservable.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMoxVisuFilterable.h"

class VEK_TESTED_INTERNAL VekMoxExtVisuFilterable : public VekImplements<VekExtension, VekIMoxVisuFilterable> {
    VEK_DECLARE_CLASS(VekMoxExtVisuFilterable)
public:
    // The status is recomputed at every question; no other mode is allowed.
    static constexpr int DynamicEvaluation = 1;
    static constexpr const char* ObservableName = "MOX_FILTER";

    HRESULT IsFilterable(VekBaseUnknown* layout, VekBaseUnknown* reference3D) override;
    HRESULT AddListener(VekBaseUnknown* listener) override;
    HRESULT RemoveListener(VekBaseUnknown* listener) override;
    HRESULT GetAbsorbingObject(VekIMoxVisuFilterable_var& absorbing) override;
    HRESULT GetRepresentingObject(VekIMoxVisuFilterable_var& representing) override;
    HRESULT ListRepresentingObjects(VekListValVekBaseUnknown_var& objects) override;

    // Stores a status (1 to 3) and, when asked, tells the listeners (this object, old, new); 0 is refused and an
    // equal status changes nothing.
    void SetFilterableStatus(unsigned int status, bool notify);
    // The code of the stored status.
    HRESULT GetFilterableStatus() const;
    // This feature and the other lie in the same feature container.
    bool IsInSameContainer(VekBaseUnknown* other);

    static HRESULT CodeOf(unsigned int status);
    unsigned int StoredStatus() const { return status_; }
    bool IsSubscribedToFeature() const { return subscription_ != 0; }
    int ListenerCount() const { return observable_ ? observable_->GetListenersCount() : 0; }

protected:
    VekMoxExtVisuFilterable() = default;
    explicit VekMoxExtVisuFilterable(int evaluationMode) : evaluationMode_(evaluationMode) {}
    ~VekMoxExtVisuFilterable() override;
    // The rule of the derived class: a status from 0 (cannot decide) to 3.
    virtual unsigned int EvaluateFilterability(VekBaseUnknown* layout, VekBaseUnknown* reference3D);

private:
    static void OnFeatureEvent(const std::string&, void*, VekBaseUnknown*, void* clientData, VekCallbackHandle);
    void FeatureWentAway();
    void UnsubscribeFromFeature();

    std::unique_ptr<VekDbiObservable> observable_;
    unsigned int status_ = FilterableStatusUndefined;
    int evaluationMode_ = DynamicEvaluation;
    VekCallbackHandle subscription_ = 0;
};
