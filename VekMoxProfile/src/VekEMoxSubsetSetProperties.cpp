#include "VekEMoxSubsetSetProperties.h"

#include "VekAssert.h"
#include "VekISpecAttrAccess.h"
#include "VekLayoutClass.h"
#include "VekSharedNames.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetSetProperties, VekMetaClass::KindStatelessExtension,
                        VekIMoxProfileSetProperties::MetaObject(), VekTypeName::SubsetMox)

HRESULT VekEMoxSubsetSetProperties::SetBooleanAttribute(bool value, const char* name) {
    VekISpecAttrAccess_var access(GetOwner());
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(name));
    VEK_ENSURE_HANDLE(key, E_UNEXPECTED);
    bool stored = false;
    if (access->TestAttributeValue(key.get()) && access->GetBoolean(key.get(), stored) == S_OK && stored == value)
        return S_OK;
    // Quality before value, and neither when the value is already there.
    if (FAILED(access->SetQuality(key.get(), VekSpecAttrQuality::Input)))
        VEK_ASSERT_BOOL("Could not set quality on attribute");
    if (FAILED(access->SetBoolean(key.get(), value))) VEK_ASSERT_BOOL("Could not modify value on attribute");
    return S_OK;
}

HRESULT VekEMoxSubsetSetProperties::SetCheckG0(bool value) { return SetBooleanAttribute(value, VekAttrName::CheckG0); }
HRESULT VekEMoxSubsetSetProperties::SetCheckG1(bool value) { return SetBooleanAttribute(value, VekAttrName::CheckG1); }
HRESULT VekEMoxSubsetSetProperties::SetCheckG2(bool value) { return SetBooleanAttribute(value, VekAttrName::CheckG2); }
HRESULT VekEMoxSubsetSetProperties::SetCheckConnexity(bool value) {
    return SetBooleanAttribute(value, VekAttrName::CheckConnexity);
}
HRESULT VekEMoxSubsetSetProperties::SetCheckManifold(bool value) {
    return SetBooleanAttribute(value, VekAttrName::CheckManifold);
}
HRESULT VekEMoxSubsetSetProperties::SetCheckNoIntersection(bool value) {
    return SetBooleanAttribute(value, VekAttrName::CheckNoIntersection);
}
HRESULT VekEMoxSubsetSetProperties::SetInverted(bool value) {
    return SetBooleanAttribute(value, VekAttrName::Inverted);
}
