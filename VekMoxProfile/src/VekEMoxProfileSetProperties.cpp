#include "VekEMoxProfileSetProperties.h"

#include "VekLayoutClass.h"
#include "VekMoxProfileForwarding.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxProfileSetProperties, VekMetaClass::KindStatelessExtension,
                        VekIMoxProfileSetProperties::MetaObject(), VekTypeName::ProfileMox)

namespace {
using Props = VekIMoxProfileSetProperties;
}  // namespace

HRESULT VekEMoxProfileSetProperties::SetCheckG0(bool value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(), [&](Props* s) { return s->SetCheckG0(value); });
}

HRESULT VekEMoxProfileSetProperties::SetCheckG1(bool value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(), [&](Props* s) { return s->SetCheckG1(value); });
}

HRESULT VekEMoxProfileSetProperties::SetCheckG2(bool value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(), [&](Props* s) { return s->SetCheckG2(value); });
}

HRESULT VekEMoxProfileSetProperties::SetCheckConnexity(bool value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(), [&](Props* s) { return s->SetCheckConnexity(value); });
}

HRESULT VekEMoxProfileSetProperties::SetCheckManifold(bool value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(), [&](Props* s) { return s->SetCheckManifold(value); });
}

HRESULT VekEMoxProfileSetProperties::SetCheckNoIntersection(bool value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(),
                                                    [&](Props* s) { return s->SetCheckNoIntersection(value); });
}

HRESULT VekEMoxProfileSetProperties::SetInverted(bool value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(), [&](Props* s) { return s->SetInverted(value); });
}
