// The sketcher's services to the layout: the evaluation of a subset of a view's sketch geometry.
//   EvaluateSubset(subset, result, dimension, domains, flag1..flag7, evaluationMode)
//       reads the subset's "InputGeoms" and "EvaluationMode": the result is its curve inputs (VekI2DCurve), or its
//       point inputs (VekI2DPoint) when the evaluation mode is 0, in input order, as implementation objects, in place
//       of what the result list held. dimension is 1 for curves and 0 for points, domains the number of results;
//       the stand-in checks no geometry, so the seven flags are always 0. The evaluation-mode argument is 0 (right
//       after a creation) or 1 (a build), else E_INVALIDARG (logged). No input, a null or deleted input, or no
//       result answers E_FAIL; a null subset, or one without those attributes, E_INVALIDARG (logged). A failure
//       leaves every output as the caller gave it, the result list too.
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekStatus.h"

class VekMoxServices {
public:
    static HRESULT EvaluateSubset(VekBaseUnknown* subset, VekListValVekBaseUnknown_var& result, int& dimension,
                                  int& domains, unsigned char& flag1, unsigned char& flag2, unsigned char& flag3,
                                  unsigned char& flag4, unsigned char& flag5, unsigned char& flag6,
                                  unsigned char& flag7, int evaluationMode);
};
