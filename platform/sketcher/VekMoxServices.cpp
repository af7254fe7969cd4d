#include "VekMoxServices.h"

#include "VekAssert.h"
#include "VekI2DCurve.h"
#include "VekI2DPoint.h"
#include "VekISpecObject.h"
#include "VekSpecAttrByName.h"

HRESULT VekMoxServices::EvaluateSubset(VekBaseUnknown* subset, VekListValVekBaseUnknown_var& result, int& dimension,
                                       int& domains, unsigned char& flag1, unsigned char& flag2, unsigned char& flag3,
                                       unsigned char& flag4, unsigned char& flag5, unsigned char& flag6,
                                       unsigned char& flag7, int evaluationMode) {
    VEK_ENSURE_POINTER(subset, E_INVALIDARG);
    VEK_ENSURE_INT(evaluationMode == 0 || evaluationMode == 1, evaluationMode, "Unknown subset evaluation mode",
                   E_INVALIDARG);
    VEK_ENSURE(VekSpecAttrByName::Has(subset, "InputGeoms") && VekSpecAttrByName::Has(subset, "EvaluationMode"),
               "Not a subset", E_INVALIDARG);
    VekListValVekISpecObject_var inputs;
    if (FAILED(VekSpecAttrByName::GetFeatures(subset, "InputGeoms", inputs)) || inputs.IsEmpty()) return E_FAIL;
    int mode = -1;
    (void)VekSpecAttrByName::GetInt(subset, "EvaluationMode", mode);
    const bool points = mode == 0;
    VekListValVekBaseUnknown_var found;
    for (const VekISpecObject_var& input : inputs) {
        if (!input || input->IsNull()) return E_FAIL;
        const bool kept =
            points ? static_cast<bool>(VekI2DPoint_var(input)) : static_cast<bool>(VekI2DCurve_var(input));
        if (kept) found.Append(VekBaseUnknown_var(input->GetImpl()));
    }
    if (found.IsEmpty()) return E_FAIL;
    result = found;
    dimension = points ? 0 : 1;
    domains = result.Size();
    for (unsigned char* flag : {&flag1, &flag2, &flag3, &flag4, &flag5, &flag6, &flag7}) *flag = 0;
    return S_OK;
}
