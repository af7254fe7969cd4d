/*
 * Each function obtains the feature's attribute access, checks that the key is declared on the
 * feature, then makes a single host call for that key. AccessWithKey does both checks for every
 * function but GetExternalObject, which carries its own. Reads and writes part ways on the host's
 * answer: GetInteger and GetSpecObject drop it, while the writes hand a failure back. No state is
 * kept between calls.
 */
#include "VekMoxAttrAccessToolbox.h"

#include "VekAssert.h"
#include "VekISpecAttrAccess.h"

namespace {

constexpr const char* NoSuchAttribute = "This feature doesnt have the requested attribute";

// Steps 2 and 3 shared by every function: the feature's attribute access, and the key declared on the feature.
HRESULT AccessWithKey(VekBaseUnknown* feature, VekISpecAttrKey* key, VekISpecAttrAccess_var& access) {
    VekISpecAttrAccess_var found(feature);
    VEK_ENSURE_HANDLE(found, E_UNEXPECTED);
    VEK_ENSURE(found->HasAttribute(key), NoSuchAttribute, E_FAIL);
    // Assigned only after both checks have passed, so on a failure the caller's handle stays as it
    // was.
    access = found;
    return S_OK;
}

// Writes answer success as S_OK and pass a refusal through, so that callers see it.
HRESULT WriteResult(HRESULT host) { return SUCCEEDED(host) ? S_OK : host; }

}  // namespace

// The checks are written out here instead of calling AccessWithKey because the out pointer is
// cleared between them: an undeclared key leaves null in *object, whereas a feature without
// attribute access leaves *object untouched.
HRESULT VekMoxAttrAccessToolbox::GetExternalObject(VekBaseUnknown* feature, VekISpecAttrKey* key,
                                                   VekBaseUnknown** object) {
    VEK_ENSURE_POINTER(feature, E_UNEXPECTED);
    VEK_ENSURE_POINTER(key, E_UNEXPECTED);
    VEK_ENSURE_POINTER(object, E_UNEXPECTED);
    VekISpecAttrAccess_var access(feature);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    *object = nullptr;
    VEK_ENSURE(access->HasAttribute(key), NoSuchAttribute, E_FAIL);
    const HRESULT host = access->GetExternalObject(key, object, 0);
    // Only these two answers count as failures. A host answer of E_FAIL, for example, still ends
    // in S_OK, so callers must test *object as well as the result.
    VEK_ENSURE(host != E_INVALIDARG && host != E_ACCESSDENIED, NoSuchAttribute, host);
    return S_OK;
}

HRESULT VekMoxAttrAccessToolbox::GetInteger(VekBaseUnknown* feature, VekISpecAttrKey* key, int& value) {
    VEK_ENSURE_POINTER(feature, E_UNEXPECTED);
    VEK_ENSURE_POINTER(key, E_UNEXPECTED);
    VekISpecAttrAccess_var access;
    if (const HRESULT r = AccessWithKey(feature, key, access); FAILED(r)) return r;
    (void)access->GetInteger(key, value, 0);
    // S_OK says that the key is declared, not that a value was read; a caller should initialise
    // value before the call.
    return S_OK;
}

HRESULT VekMoxAttrAccessToolbox::GetSpecObject(VekBaseUnknown* feature, VekISpecAttrKey* key, VekISpecObject** object) {
    VEK_ENSURE_POINTER(feature, E_UNEXPECTED);
    VEK_ENSURE_POINTER(key, E_UNEXPECTED);
    VEK_ENSURE_POINTER(object, E_UNEXPECTED);
    VekISpecAttrAccess_var access;
    if (const HRESULT r = AccessWithKey(feature, key, access); FAILED(r)) return r;
    (void)access->GetSpecObject(key, object, 0);
    return S_OK;
}

HRESULT VekMoxAttrAccessToolbox::SetExternalObject(VekBaseUnknown* feature, VekISpecAttrKey* key,
                                                   VekBaseUnknown* object) {
    VEK_ENSURE_POINTER(key, E_UNEXPECTED);
    // A null object is refused, so a link is cleared with UnsetAttribute and not by writing null.
    VEK_ENSURE_HANDLE(object, E_UNEXPECTED);
    // Keeps a reference on the object until the host call is over.
    const VekBaseUnknown_var hold(object);
    VekISpecAttrAccess_var access;
    if (const HRESULT r = AccessWithKey(feature, key, access); FAILED(r)) return r;
    const HRESULT host = access->SetExternalObject(key, object, 0);
    if (FAILED(host)) VEK_ASSERT_MSG(NoSuchAttribute);
    // Passed on unchanged, so a host answer of S_FALSE reaches the caller as S_FALSE.
    return host;
}

HRESULT VekMoxAttrAccessToolbox::SetInteger(VekBaseUnknown* feature, VekISpecAttrKey* key, int value) {
    VEK_ENSURE_POINTER(feature, E_UNEXPECTED);
    VEK_ENSURE_POINTER(key, E_UNEXPECTED);
    VekISpecAttrAccess_var access;
    if (const HRESULT r = AccessWithKey(feature, key, access); FAILED(r)) return r;
    // Success codes are flattened here: S_FALSE from the host becomes S_OK, while E_ACCESSDENIED
    // stays E_ACCESSDENIED.
    return WriteResult(access->SetInteger(key, value, 0));
}

HRESULT VekMoxAttrAccessToolbox::SetSpecObject(VekBaseUnknown* feature, VekISpecAttrKey* key, VekISpecObject* value) {
    VEK_ENSURE_POINTER(feature, E_UNEXPECTED);
    VEK_ENSURE_POINTER(key, E_UNEXPECTED);
    VEK_ENSURE_POINTER(value, E_UNEXPECTED);
    const VekISpecObject_var hold(value);
    VekISpecAttrAccess_var access;
    if (const HRESULT r = AccessWithKey(feature, key, access); FAILED(r)) return r;
    return WriteResult(access->SetSpecObject(key, value, 0));
}

HRESULT VekMoxAttrAccessToolbox::UnsetAttribute(VekBaseUnknown* feature, VekISpecAttrKey* key) {
    VEK_ENSURE_POINTER(feature, E_UNEXPECTED);
    VEK_ENSURE_POINTER(key, E_UNEXPECTED);
    VekISpecAttrAccess_var access;
    if (const HRESULT r = AccessWithKey(feature, key, access); FAILED(r)) return r;
    return WriteResult(access->UnsetAttributeValue(key));
}
