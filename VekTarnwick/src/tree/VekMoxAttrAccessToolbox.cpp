#include "VekMoxAttrAccessToolbox.h"

#include "VekAssert.h"
#include "VekISpecAttrAccess.h"

namespace {

constexpr const char* NoSuchAttribute = "This feature doesnt have the requested attribute";

// Steps 2 and 3 shared by every function: the feature's attribute access, and the key declared on the feature.
HRESULT AccessWithKey(VekBaseUnknown* feature, VekISpecAttrKey* key, VekISpecAttrAccess_var& access) {
    access = feature;
    if (!access) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    if (!access->HasAttribute(key)) {
        VEK_ASSERT_MSG(NoSuchAttribute);
        access = nullptr;
        return E_FAIL;
    }
    return S_OK;
}

// Writes answer success as S_OK and pass a refusal through, so that callers see it.
HRESULT WriteResult(HRESULT host) {
    return SUCCEEDED(host) ? S_OK : host;
}

}  // namespace

HRESULT VekMoxAttrAccessToolbox::GetExternalObject(VekBaseUnknown* feature, VekISpecAttrKey* key,
                                                   VekBaseUnknown** object) {
    if (feature == nullptr || key == nullptr || object == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    VekISpecAttrAccess_var access(feature);
    if (!access) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    *object = nullptr;
    if (!access->HasAttribute(key)) {
        VEK_ASSERT_MSG(NoSuchAttribute);
        return E_FAIL;
    }
    const HRESULT host = access->GetExternalObject(key, object, 0);
    if (host == E_INVALIDARG || host == E_ACCESSDENIED) {
        VEK_ASSERT_MSG(NoSuchAttribute);
        return host;
    }
    return S_OK;
}

HRESULT VekMoxAttrAccessToolbox::GetInteger(VekBaseUnknown* feature, VekISpecAttrKey* key, int& value) {
    if (feature == nullptr || key == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    VekISpecAttrAccess_var access;
    if (const HRESULT r = AccessWithKey(feature, key, access); FAILED(r)) return r;
    (void)access->GetInteger(key, value, 0);
    return S_OK;
}

HRESULT VekMoxAttrAccessToolbox::GetSpecObject(VekBaseUnknown* feature, VekISpecAttrKey* key, VekISpecObject** object) {
    if (feature == nullptr || key == nullptr || object == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    VekISpecAttrAccess_var access;
    if (const HRESULT r = AccessWithKey(feature, key, access); FAILED(r)) return r;
    (void)access->GetSpecObject(key, object, 0);
    return S_OK;
}

HRESULT VekMoxAttrAccessToolbox::SetExternalObject(VekBaseUnknown* feature, VekISpecAttrKey* key,
                                                   VekBaseUnknown* object) {
    if (key == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    if (object == nullptr) {
        VEK_ASSERT_NULL_HANDLER();
        return E_UNEXPECTED;
    }
    const VekBaseUnknown_var hold(object);
    VekISpecAttrAccess_var access;
    if (const HRESULT r = AccessWithKey(feature, key, access); FAILED(r)) return r;
    const HRESULT host = access->SetExternalObject(key, object, 0);
    if (FAILED(host)) VEK_ASSERT_MSG(NoSuchAttribute);
    return host;
}

HRESULT VekMoxAttrAccessToolbox::SetInteger(VekBaseUnknown* feature, VekISpecAttrKey* key, int value) {
    if (feature == nullptr || key == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    VekISpecAttrAccess_var access;
    if (const HRESULT r = AccessWithKey(feature, key, access); FAILED(r)) return r;
    return WriteResult(access->SetInteger(key, value, 0));
}

HRESULT VekMoxAttrAccessToolbox::SetSpecObject(VekBaseUnknown* feature, VekISpecAttrKey* key, VekISpecObject* value) {
    if (feature == nullptr || key == nullptr || value == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    const VekISpecObject_var hold(value);
    VekISpecAttrAccess_var access;
    if (const HRESULT r = AccessWithKey(feature, key, access); FAILED(r)) return r;
    return WriteResult(access->SetSpecObject(key, value, 0));
}

HRESULT VekMoxAttrAccessToolbox::UnsetAttribute(VekBaseUnknown* feature, VekISpecAttrKey* key) {
    if (feature == nullptr || key == nullptr) {
        VEK_ASSERT_POINTER("");
        return E_UNEXPECTED;
    }
    VekISpecAttrAccess_var access;
    if (const HRESULT r = AccessWithKey(feature, key, access); FAILED(r)) return r;
    return WriteResult(access->UnsetAttributeValue(key));
}
