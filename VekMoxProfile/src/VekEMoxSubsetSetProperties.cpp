#include "VekEMoxSubsetSetProperties.h"

#include "VekAssert.h"
#include "VekISpecAttrAccess.h"
#include "VekLayoutClass.h"

VEK_DEFINE_LAYOUT_CLASS(VekEMoxSubsetSetProperties, 4, VekIMoxProfileSetProperties::MetaObject(), "SubsetMox")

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

HRESULT VekEMoxSubsetSetProperties::SetCheckG0(bool value) {
    return SetBooleanAttribute(value, "CheckG0");
}
HRESULT VekEMoxSubsetSetProperties::SetCheckG1(bool value) {
    return SetBooleanAttribute(value, "CheckG1");
}
HRESULT VekEMoxSubsetSetProperties::SetCheckG2(bool value) {
    return SetBooleanAttribute(value, "CheckG2");
}
HRESULT VekEMoxSubsetSetProperties::SetCheckConnexity(bool value) {
    return SetBooleanAttribute(value, "CheckConnexity");
}
HRESULT VekEMoxSubsetSetProperties::SetCheckManifold(bool value) {
    return SetBooleanAttribute(value, "CheckManifold");
}
HRESULT VekEMoxSubsetSetProperties::SetCheckNoIntersection(bool value) {
    return SetBooleanAttribute(value, "CheckNoIntersection");
}
HRESULT VekEMoxSubsetSetProperties::SetInverted(bool value) {
    return SetBooleanAttribute(value, "Inverted");
}
