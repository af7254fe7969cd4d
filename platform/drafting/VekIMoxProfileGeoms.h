// Interface of a subset of a view's 2D geometry, or of a profile made on one: its input geometry, its evaluation
// mode and the result of its last evaluation. Lists are 1-based; getters append to the caller's list.
//   GetInputGeoms(out) / GetOutputGeoms(out)
//   SetInputGeoms(items, mode)   adds 2D geometry to the inputs (mode 0 or 1); duplicates leave the caller's list
//   Get/SetEvaluationMode        0, 1 or 2
//   Evaluate(result, two integers, seven flags, evaluationMode)   evaluates the subset and keeps its result
#pragma once
#include "VekBaseUnknown.h"
#include "VekList.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekIMoxProfileGeoms = VekIID::Parse("{6C9705B1-1DE8-44A8-8FBA-BACD62BDAA39}");

class VekIMoxProfileGeoms : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIMoxProfileGeoms)
public:
    virtual HRESULT GetInputGeoms(VekListValVekBaseUnknown_var& items) = 0;
    virtual HRESULT SetInputGeoms(VekListValVekBaseUnknown_var& items, int mode) = 0;
    virtual HRESULT GetEvaluationMode(int& mode) = 0;
    virtual HRESULT SetEvaluationMode(int mode) = 0;
    virtual HRESULT GetOutputGeoms(VekListValVekBaseUnknown_var& items) = 0;
    virtual HRESULT Evaluate(VekListValVekBaseUnknown_var& result, int& dimension, int& domains, unsigned char& flag1,
                             unsigned char& flag2, unsigned char& flag3, unsigned char& flag4, unsigned char& flag5,
                             unsigned char& flag6, unsigned char& flag7, int evaluationMode) = 0;
};
VEK_DECLARE_HANDLE(VekIMoxProfileGeoms);
