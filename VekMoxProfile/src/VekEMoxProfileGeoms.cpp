#include "VekEMoxProfileGeoms.h"

#include "VekLayoutClass.h"
#include "VekMoxProfileForwarding.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxProfileGeoms, VekMetaClass::KindStatelessExtension, VekIMoxProfileGeoms::MetaObject(),
                        VekTypeName::ProfileMox)

namespace {
using Geoms = VekIMoxProfileGeoms;
}  // namespace

HRESULT VekEMoxProfileGeoms::GetInputGeoms(VekListValVekBaseUnknown_var& items) {
    return VekMoxProfileForwarding::ToSubset<Geoms>(GetOwner(), [&](Geoms* s) { return s->GetInputGeoms(items); });
}

HRESULT VekEMoxProfileGeoms::SetInputGeoms(VekListValVekBaseUnknown_var& items, int mode) {
    return VekMoxProfileForwarding::ToSubset<Geoms>(GetOwner(),
                                                    [&](Geoms* s) { return s->SetInputGeoms(items, mode); });
}

HRESULT VekEMoxProfileGeoms::GetEvaluationMode(int& mode) {
    return VekMoxProfileForwarding::ToSubset<Geoms>(GetOwner(), [&](Geoms* s) { return s->GetEvaluationMode(mode); });
}

HRESULT VekEMoxProfileGeoms::SetEvaluationMode(int mode) {
    return VekMoxProfileForwarding::ToSubset<Geoms>(GetOwner(), [&](Geoms* s) { return s->SetEvaluationMode(mode); });
}

HRESULT VekEMoxProfileGeoms::GetOutputGeoms(VekListValVekBaseUnknown_var& items) {
    return VekMoxProfileForwarding::ToSubset<Geoms>(GetOwner(), [&](Geoms* s) { return s->GetOutputGeoms(items); });
}

HRESULT VekEMoxProfileGeoms::Evaluate(VekListValVekBaseUnknown_var& result, int& dimension, int& domains,
                                      unsigned char& flag1, unsigned char& flag2, unsigned char& flag3,
                                      unsigned char& flag4, unsigned char& flag5, unsigned char& flag6,
                                      unsigned char& flag7, int evaluationMode) {
    return VekMoxProfileForwarding::ToSubset<Geoms>(GetOwner(), [&](Geoms* s) {
        return s->Evaluate(result, dimension, domains, flag1, flag2, flag3, flag4, flag5, flag6, flag7, evaluationMode);
    });
}
