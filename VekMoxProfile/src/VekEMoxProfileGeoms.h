// A profile's geometry (VekIMoxProfileGeoms on "ProfileMox"): its subset's, every call forwarded unchanged.
#pragma once
#include "VekClass.h"
#include "VekExport.h"
#include "VekExtension.h"
#include "VekIMoxProfileGeoms.h"

class VEK_TESTED_INTERNAL VekEMoxProfileGeoms : public VekImplements<VekExtension, VekIMoxProfileGeoms> {
    VEK_DECLARE_CLASS(VekEMoxProfileGeoms)
public:
    VekEMoxProfileGeoms() = default;

    HRESULT GetInputGeoms(VekListValVekBaseUnknown_var& items) override;
    HRESULT SetInputGeoms(VekListValVekBaseUnknown_var& items, int mode) override;
    HRESULT GetEvaluationMode(int& mode) override;
    HRESULT SetEvaluationMode(int mode) override;
    HRESULT GetOutputGeoms(VekListValVekBaseUnknown_var& items) override;
    HRESULT Evaluate(VekListValVekBaseUnknown_var& result, int& dimension, int& domains, unsigned char& flag1,
                     unsigned char& flag2, unsigned char& flag3, unsigned char& flag4, unsigned char& flag5,
                     unsigned char& flag6, unsigned char& flag7, int evaluationMode) override;

protected:
    ~VekEMoxProfileGeoms() override = default;
};
