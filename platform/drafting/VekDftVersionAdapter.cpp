/*
 * Reads and writes a feature's version through an attribute key looked up by name. GetVersion
 * applies the shared read to the owner, and no version is kept in the extension.
 */
#include "VekDftVersionAdapter.h"

#include "VekAssert.h"
#include "VekISpecAttrAccess.h"

VEK_DEFINE_CLASS(VekDftVersionAdapter, VekMetaClass::KindStatelessExtension, VekIDftVersion::MetaObject(), "DrwDrawing",
                 "VekDrafting")

namespace {

// An empty name gives an empty key without asking the feature, which the read answers with S_FALSE
// and the write with E_FAIL.
VekVar<VekISpecAttrKey> KeyOf(VekISpecAttrAccess* access, const char* name) {
    if (name == nullptr || *name == '\0') return {};
    return VekVar<VekISpecAttrKey>::Adopt(access->GetAttrKey(name));
}

}  // namespace

HRESULT VekDftVersionAdapter::GetVersion(int& version) {
    return ReadVersionAttr(GetOwner(), DefaultVersionAttr, version);
}

HRESULT VekDftVersionAdapter::ReadVersionAttr(VekBaseUnknown* feature, const char* name, int& version) {
    // Set first, so that each early return leaves 0 and not the caller's old number.
    version = 0;
    VekISpecAttrAccess_var access(feature);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekVar<VekISpecAttrKey> key = KeyOf(access.get(), name);
    if (!key) return S_FALSE;
    // Read into a local, so that only a plain S_OK changes version.
    int value = 0;
    const HRESULT rc = access->GetInteger(key.get(), value);
    VEK_ENSURE_SUCCESS(rc, "The data version cannot be read", rc);
    if (rc == S_OK) version = value;
    return rc == S_OK ? S_OK : S_FALSE;
}

HRESULT VekDftVersionAdapter::WriteVersionAttr(VekBaseUnknown* feature, const char* name, int version) {
    VekISpecAttrAccess_var access(feature);
    VEK_ENSURE_HANDLE(access, E_UNEXPECTED);
    VekVar<VekISpecAttrKey> key = KeyOf(access.get(), name);
    VEK_ENSURE(key, "The feature keeps no data version", E_FAIL);
    const HRESULT rc = access->SetInteger(key.get(), version);
    VEK_ENSURE_SUCCESS(rc, "The data version cannot be written", rc);
    return S_OK;
}
