#include "VekDrwAttr.h"

#include "VekISpecAttrAccess.h"

namespace {

// The attribute access and key, or a failure when the feature cannot hold the attribute.
// The key comes with a reference, which keyHold gives back.
HRESULT Access(VekBaseUnknown* feature, const char* name, VekISpecAttrAccess_var& access, VekISpecAttrKey_var& keyHold,
               VekISpecAttrKey*& key) {
    if (feature == nullptr || name == nullptr) return E_INVALIDARG;
    access = feature;
    if (!access) return E_INVALIDARG;
    keyHold = VekISpecAttrKey_var::Adopt(access->GetAttrKey(name));
    key = keyHold.get();
    if (key == nullptr || !access->HasAttribute(key)) return E_ACCESSDENIED;
    return S_OK;
}

}  // namespace

#define VEK_DRW_ACCESS                                        \
    VekISpecAttrAccess_var access;                            \
    VekISpecAttrKey_var keyHold;                              \
    VekISpecAttrKey* key = nullptr;                           \
    if (HRESULT rc = Access(feature, name, access, keyHold, key); FAILED(rc)) return rc;

HRESULT VekDrwAttr::GetInt(VekBaseUnknown* feature, const char* name, int& value) {
    VEK_DRW_ACCESS
    return access->GetInteger(key, value);
}
HRESULT VekDrwAttr::SetInt(VekBaseUnknown* feature, const char* name, int value) {
    VEK_DRW_ACCESS
    return access->SetInteger(key, value);
}
HRESULT VekDrwAttr::GetBool(VekBaseUnknown* feature, const char* name, bool& value) {
    VEK_DRW_ACCESS
    return access->GetBoolean(key, value);
}
HRESULT VekDrwAttr::SetBool(VekBaseUnknown* feature, const char* name, bool value) {
    VEK_DRW_ACCESS
    return access->SetBoolean(key, value);
}
HRESULT VekDrwAttr::GetDouble(VekBaseUnknown* feature, const char* name, double& value) {
    VEK_DRW_ACCESS
    return access->GetDouble(key, value);
}
HRESULT VekDrwAttr::SetDouble(VekBaseUnknown* feature, const char* name, double value) {
    VEK_DRW_ACCESS
    return access->SetDouble(key, value);
}
HRESULT VekDrwAttr::GetString(VekBaseUnknown* feature, const char* name, VekUnicodeString& value) {
    VEK_DRW_ACCESS
    return access->GetString(key, value);
}
HRESULT VekDrwAttr::SetString(VekBaseUnknown* feature, const char* name, const VekUnicodeString& value) {
    VEK_DRW_ACCESS
    return access->SetString(key, value);
}

VekBaseUnknown_var VekDrwAttr::GetFeature(VekBaseUnknown* feature, const char* name) {
    VekISpecAttrAccess_var access;
    VekISpecAttrKey_var keyHold;
    VekISpecAttrKey* key = nullptr;
    if (FAILED(Access(feature, name, access, keyHold, key))) return nullptr;
    VekISpecObject* value = nullptr;
    if (FAILED(access->GetSpecObject(key, &value)) || value == nullptr) return nullptr;
    VekISpecObject_var held = VekISpecObject_var::Adopt(value);
    return VekBaseUnknown_var(held->GetImpl());
}

HRESULT VekDrwAttr::SetFeature(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value) {
    VEK_DRW_ACCESS
    if (value == nullptr) return access->UnsetAttributeValue(key);
    VekISpecObject_var spec(value);
    if (!spec) return E_INVALIDARG;
    return access->SetSpecObject(key, spec.get());
}

VekListValVekBaseUnknown_var VekDrwAttr::GetList(VekBaseUnknown* feature, const char* name) {
    VekListValVekBaseUnknown_var out;
    VekISpecAttrAccess_var access;
    VekISpecAttrKey_var keyHold;
    VekISpecAttrKey* key = nullptr;
    if (FAILED(Access(feature, name, access, keyHold, key))) return out;
    VekListValVekISpecObject_var values;
    if (FAILED(access->GetListOfSpecObjects(key, values))) return out;
    // Implementation objects, so that lists compare by identity.
    for (const auto& v : values) out.Append(v ? VekBaseUnknown_var(v->GetImpl()) : VekBaseUnknown_var());
    return out;
}

HRESULT VekDrwAttr::Append(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value) {
    VEK_DRW_ACCESS
    VekISpecObject_var spec(value);
    if (!spec) return E_INVALIDARG;
    return access->SetSpecObject(key, spec.get(), 0);
}

bool VekDrwAttr::Has(VekBaseUnknown* feature, const char* name) {
    VekISpecAttrAccess_var access;
    VekISpecAttrKey_var keyHold;
    VekISpecAttrKey* key = nullptr;
    return SUCCEEDED(Access(feature, name, access, keyHold, key));
}
