// The feature modeler's update error: thrown by Update when a feature cannot be brought up to date, and recorded on
// the failing feature (VekIUpdateError) before it is thrown.
//   SetAssociatedFeature(feature) / GetAssociatedFeature()   the failing feature (held weakly)
//   SetDiagnostic(text) / GetDiagnostic()                    the text shown to the user (VekUpdateErrorBase)
#pragma once
#include <string>

#include "VekError.h"
#include "VekVar.h"
#include "VekWeakRef.h"

class VekMfErrUpdate : public VekUpdateErrorBase {
public:
    explicit VekMfErrUpdate(const std::string& diagnostic = "") : VekUpdateErrorBase(diagnostic) {}

    void SetAssociatedFeature(VekBaseUnknown* feature) { feature_ = feature ? feature->GetImpl() : nullptr; }
    VekBaseUnknown_var GetAssociatedFeature() const { return feature_.Get(); }

private:
    VekBaseUnknown_WR feature_;
};
