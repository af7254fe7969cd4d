/*
 * Runs one evaluation mode over the subsets a manager lists and folds the outcomes into one
 * status.
 */
#include "VekMoxSubsetManagerToolbox.h"

#include "VekAssert.h"
#include "VekIMoxProfileGeoms.h"

HRESULT VekMoxSubsetManagerToolbox::EvaluateAllSubsets(VekIMoxSubsetManagerAccess* manager, int mode) {
    if (manager == nullptr) return E_FAIL;
    VekListValVekBaseUnknown_var subsets;
    VEK_ENSURE_SUCCESS(manager->GetSubsetList(subsets), "Cannot retrieve the Subsets", E_FAIL);
    HRESULT status = S_OK;
    for (const VekBaseUnknown_var& subset : subsets) {
        VEK_ENSURE_HANDLE(subset, E_UNEXPECTED);
        VekIMoxProfileGeoms_var geoms(subset);
        VEK_ENSURE(geoms, "Cannot make QI to VekIMoxProfileGeoms", E_FAIL);
        VekListValVekBaseUnknown_var result;
        int dimension = 0, domains = 0;
        unsigned char f1 = 0, f2 = 0, f3 = 0, f4 = 0, f5 = 0, f6 = 0, f7 = 0;
        if (FAILED(geoms->Evaluate(result, dimension, domains, f1, f2, f3, f4, f5, f6, f7, mode))) {
            VEK_ASSERT_MSG("Evaluate of the Profile failed");
            // The failure sticks: if the second of three subsets fails, the third is still
            // evaluated and its success does not clear E_FAIL. A null entry met later returns
            // E_UNEXPECTED instead.
            status = E_FAIL;
        }
    }
    return status;
}
