/*
 * Resolves an attribute name on a feature to an access interface and a key, then reads, writes or
 * tests the value through them. Each method starts by building a Slot, and the access handle tells
 * the two failures apart: without it the arguments were unusable (E_INVALIDARG), with it the name
 * gave no key (E_ACCESSDENIED). The link methods also ask for the attribute's type, since external
 * objects and spec objects go through different calls.
 */
#include "VekSketcherAttr.h"

#include "VekISpecAttrAccess.h"
#include "VekSpecAttrType.h"

namespace {

// The access and the key of a declared attribute; the key's reference is kept by the holder.
struct Slot {
    VekISpecAttrAccess_var access;
    VekISpecAttrKey_var key;
    Slot(VekBaseUnknown* feature, const char* name) {
        if (feature == nullptr || name == nullptr) return;
        access = feature;
        if (access) key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(name));
    }
    bool Ok() const { return access && key; }
};

}  // namespace

HRESULT VekSketcherAttr::GetDoubles(VekBaseUnknown* feature, const char* name, VekListOfDouble& values) {
    Slot s(feature, name);
    if (!s.Ok()) return s.access ? E_ACCESSDENIED : E_INVALIDARG;
    return s.access->GetListOfDoubles(s.key.get(), values);
}

HRESULT VekSketcherAttr::SetDoubles(VekBaseUnknown* feature, const char* name, const VekListOfDouble& values) {
    Slot s(feature, name);
    if (!s.Ok()) return s.access ? E_ACCESSDENIED : E_INVALIDARG;
    return s.access->SetListOfDoubles(s.key.get(), values);
}

VekBaseUnknown_var VekSketcherAttr::GetLink(VekBaseUnknown* feature, const char* name) {
    Slot s(feature, name);
    VekSpecAttrType type{};
    if (!s.Ok() || FAILED(s.access->GetType(s.key.get(), type))) return nullptr;
    if (type == VekSpecAttrType::External) {
        VekBaseUnknown* out = nullptr;
        // Success codes other than S_OK also count as no link.
        if (s.access->GetExternalObject(s.key.get(), &out) != S_OK || out == nullptr) return nullptr;
        return VekBaseUnknown_var::Adopt(out);
    }
    VekISpecObject* out = nullptr;
    if (s.access->GetSpecObject(s.key.get(), &out) != S_OK || out == nullptr) return nullptr;
    // The returned reference is adopted so that it is released here; the caller gets a handle on
    // the implementation object instead.
    auto held = VekISpecObject_var::Adopt(out);
    return VekBaseUnknown_var(held->GetImpl());
}

HRESULT VekSketcherAttr::SetLink(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value) {
    Slot s(feature, name);
    VekSpecAttrType type{};
    if (!s.Ok()) return s.access ? E_ACCESSDENIED : E_INVALIDARG;
    if (FAILED(s.access->GetType(s.key.get(), type))) return E_ACCESSDENIED;
    // Null is handled before the type matters, so both kinds unset alike. Unsetting an empty
    // attribute gives S_FALSE, which still passes SUCCEEDED.
    if (value == nullptr)
        return s.access->TestAttributeValue(s.key.get()) ? s.access->UnsetAttributeValue(s.key.get()) : S_FALSE;
    if (type == VekSpecAttrType::External) return s.access->SetExternalObject(s.key.get(), value);
    VekISpecObject_var spec(value);
    if (!spec) return E_INVALIDARG;
    return s.access->SetSpecObject(s.key.get(), spec.get());
}

bool VekSketcherAttr::IsValuated(VekBaseUnknown* feature, const char* name) {
    Slot s(feature, name);
    return s.Ok() && s.access->TestAttributeValue(s.key.get());
}

bool VekSketcherAttr::Has(VekBaseUnknown* feature, const char* name) { return Slot(feature, name).Ok(); }
