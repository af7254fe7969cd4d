#include "VekEMoxSubsetGetProperties.h"

#include "VekISpecAttrAccess.h"
#include "VekKeySetPellwise.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetGetProperties, VekMetaClass::KindStatelessExtension,
                        VekIMoxProfileGetProperties::MetaObject(), VekTypeName::SubsetMox)

HRESULT VekEMoxSubsetGetProperties::Read(VekISpecAttrKey* key, bool& value) {
    VekISpecAttrAccess_var access(GetOwner());
    if (!access || !access->HasAttribute(key) || !access->TestAttributeValue(key)) return E_FAIL;
    bool stored = false;
    if (access->GetBoolean(key, stored) != S_OK) return E_FAIL;
    value = stored;
    return S_OK;
}

HRESULT VekEMoxSubsetGetProperties::GetCheckG0(bool& value) {
    return Read(VekKeySetPellwise::GetKeySubsetMoxCheckG0(), value);
}
HRESULT VekEMoxSubsetGetProperties::GetCheckG1(bool& value) {
    return Read(VekKeySetPellwise::GetKeySubsetMoxCheckG1(), value);
}
HRESULT VekEMoxSubsetGetProperties::GetCheckG2(bool& value) {
    return Read(VekKeySetPellwise::GetKeySubsetMoxCheckG2(), value);
}
HRESULT VekEMoxSubsetGetProperties::GetCheckConnexity(bool& value) {
    return Read(VekKeySetPellwise::GetKeySubsetMoxCheckConnexity(), value);
}
HRESULT VekEMoxSubsetGetProperties::GetCheckManifold(bool& value) {
    return Read(VekKeySetPellwise::GetKeySubsetMoxCheckManifold(), value);
}
HRESULT VekEMoxSubsetGetProperties::GetCheckNoIntersection(bool& value) {
    return Read(VekKeySetPellwise::GetKeySubsetMoxCheckNoIntersection(), value);
}
HRESULT VekEMoxSubsetGetProperties::GetInverted(bool& value) {
    return Read(VekKeySetPellwise::GetKeySubsetMoxInverted(), value);
}
