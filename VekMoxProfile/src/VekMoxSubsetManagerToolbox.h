// Evaluation of the subsets of a view's subset manager.
#pragma once
#include "VekExport.h"
#include "VekIMoxSubsetManagerAccess.h"

class VEK_EXPORT VekMoxSubsetManagerToolbox {
public:
    // Evaluates each subset the manager lists, first to last, in the evaluation mode given; the results are dropped.
    // A failed evaluation is logged and the next subset is still evaluated; a null entry or an entry that is no
    // subset geometry stops at once. 0 when every evaluation succeeded (also when there is none), else a failure:
    // E_FAIL (a null manager, an unreadable list, an entry without geometry, a failed evaluation) or E_UNEXPECTED
    // (a null entry).
    static HRESULT EvaluateAllSubsets(VekIMoxSubsetManagerAccess* manager, int mode);
};
