// A subset as a feature (VekISpecObject on "SubsetMox"): the feature modeler's behaviour, except the update, which
// first tells the view's sketch: its solve manager when "VEK_UPCY_SUT" is set, else its output manager (the view's
// subset manager, whose build evaluates every subset), and then runs the modeler's own update of the subset.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekSpecObjectExt.h"

class VEK_TESTED_INTERNAL VekEMoxSubsetSpecObject : public VekSpecObjectExt {
    VEK_DECLARE_CLASS(VekEMoxSubsetSpecObject)
public:
    VekEMoxSubsetSpecObject() = default;

    HRESULT Update(VekISpecObject_var context = nullptr) override;

protected:
    ~VekEMoxSubsetSpecObject() override = default;
};
