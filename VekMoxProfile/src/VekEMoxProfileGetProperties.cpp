#include "VekEMoxProfileGetProperties.h"

#include "VekLayoutClass.h"
#include "VekMoxProfileForwarding.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxProfileGetProperties, VekMetaClass::KindStatelessExtension,
                        VekIMoxProfileGetProperties::MetaObject(), VekTypeName::ProfileMox)

namespace {
using Props = VekIMoxProfileGetProperties;
}  // namespace

HRESULT VekEMoxProfileGetProperties::GetCheckG0(bool& value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(), [&](Props* s) { return s->GetCheckG0(value); });
}

HRESULT VekEMoxProfileGetProperties::GetCheckG1(bool& value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(), [&](Props* s) { return s->GetCheckG1(value); });
}

HRESULT VekEMoxProfileGetProperties::GetCheckG2(bool& value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(), [&](Props* s) { return s->GetCheckG2(value); });
}

HRESULT VekEMoxProfileGetProperties::GetCheckConnexity(bool& value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(), [&](Props* s) { return s->GetCheckConnexity(value); });
}

HRESULT VekEMoxProfileGetProperties::GetCheckManifold(bool& value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(), [&](Props* s) { return s->GetCheckManifold(value); });
}

HRESULT VekEMoxProfileGetProperties::GetCheckNoIntersection(bool& value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(),
                                                    [&](Props* s) { return s->GetCheckNoIntersection(value); });
}

HRESULT VekEMoxProfileGetProperties::GetInverted(bool& value) {
    return VekMoxProfileForwarding::ToSubset<Props>(GetOwner(), [&](Props* s) { return s->GetInverted(value); });
}
