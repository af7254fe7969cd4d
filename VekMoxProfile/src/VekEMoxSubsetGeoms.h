// A subset's geometry (VekIMoxProfileGeoms on "SubsetMox"): its input 2D geometry, its evaluation mode, and the
// result of its last evaluation, which the sketcher computes and the subset keeps when it changes.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMoxProfileGeoms.h"

class VEK_TESTED_INTERNAL VekEMoxSubsetGeoms : public VekImplements<VekExtension, VekIMoxProfileGeoms> {
    VEK_DECLARE_CLASS(VekEMoxSubsetGeoms)
public:
    VekEMoxSubsetGeoms() = default;

    // Append the list attribute's items to the caller's list; E_FAIL without attribute access, key or list.
    HRESULT GetInputGeoms(VekListValVekBaseUnknown_var& items) override;
    HRESULT GetOutputGeoms(VekListValVekBaseUnknown_var& items) override;
    // Mode 1 appends each 2D geometry; mode 0 adds it once. The caller's list loses its duplicates; items that are
    // no 2D geometry are skipped. E_INVALIDARG for an empty list, another mode, no attribute access or key, or when
    // nothing was added.
    HRESULT SetInputGeoms(VekListValVekBaseUnknown_var& items, int mode) override;
    // E_FAIL without attribute access, key or value (the caller's value kept).
    HRESULT GetEvaluationMode(int& mode) override;
    // 0, 1 or 2; any other value is refused with E_INVALIDARG before anything is read.
    HRESULT SetEvaluationMode(int mode) override;
    // The sketcher's evaluation; its result becomes "OutputGeoms" when it differs. A failed evaluation empties the
    // result, which keeps "OutputGeoms" and answers E_FAIL; the answer is the rewrite's, not the evaluation's.
    HRESULT Evaluate(VekListValVekBaseUnknown_var& result, int& dimension, int& domains, unsigned char& flag1,
                     unsigned char& flag2, unsigned char& flag3, unsigned char& flag4, unsigned char& flag5,
                     unsigned char& flag6, unsigned char& flag7, int evaluationMode) override;

protected:
    ~VekEMoxSubsetGeoms() override = default;

private:
    HRESULT SetOutputGeoms(const VekListValVekBaseUnknown_var& result);
};
