// Section update operations of auxiliary views: one profile step, then further steps, applied to the view in order
// and stopped at the first failure. The association manager fills an operation, the view applies it. The
// modifiable variant is the one of views whose profile step defines their profile view.
#pragma once
#include <memory>
#include <utility>
#include <vector>

#include "VekBaseUnknown.h"

class VekMoxAuxiliarySectionUpdateStep {
public:
    virtual ~VekMoxAuxiliarySectionUpdateStep() = default;
    virtual HRESULT Apply(VekBaseUnknown* view) = 0;
};

class VekMoxAuxiliarySectionUpdateOperation {
public:
    VekMoxAuxiliarySectionUpdateOperation() = default;
    virtual ~VekMoxAuxiliarySectionUpdateOperation() = default;
    VekMoxAuxiliarySectionUpdateOperation(const VekMoxAuxiliarySectionUpdateOperation&) = delete;
    VekMoxAuxiliarySectionUpdateOperation& operator=(const VekMoxAuxiliarySectionUpdateOperation&) = delete;

    void SetProfileStep(std::unique_ptr<VekMoxAuxiliarySectionUpdateStep> step) { profile_ = std::move(step); }
    void AddStep(std::unique_ptr<VekMoxAuxiliarySectionUpdateStep> step) { steps_.push_back(std::move(step)); }
    bool HasProfileStep() const { return profile_ != nullptr; }
    virtual bool DefinesProfileView() const { return false; }

    // E_FAIL when no profile step was given; else the first failure, or S_OK.
    HRESULT Apply(VekBaseUnknown* view) {
        if (!profile_) return E_FAIL;
        HRESULT rc = profile_->Apply(view);
        for (auto it = steps_.begin(); SUCCEEDED(rc) && it != steps_.end(); ++it) rc = (*it)->Apply(view);
        return rc;
    }

private:
    std::unique_ptr<VekMoxAuxiliarySectionUpdateStep> profile_;
    std::vector<std::unique_ptr<VekMoxAuxiliarySectionUpdateStep>> steps_;
};

class VekMoxAuxiliaryModifiableSectionUpdateOperation : public VekMoxAuxiliarySectionUpdateOperation {
public:
    bool DefinesProfileView() const override { return true; }
};
