#include "VekSpecAttrByName.h"

#include <algorithm>
#include <variant>

#include "VekFeature.h"
#include "VekISpecAttrAccess.h"
#include "VekSpecAttrKey.h"
#include "VekSpecAttrType.h"
#include "VekSpecModeler.h"

namespace {

// The access and the key of a declared attribute; the key comes with a reference, which the holder gives back.
struct Slot {
    VekISpecAttrAccess_var access;
    VekISpecAttrKey_var key;
    Slot(VekBaseUnknown* feature, const char* name) {
        if (feature == nullptr || name == nullptr) return;
        access = feature;
        if (access) key = VekISpecAttrKey_var::Adopt(access->GetAttrKey(name));
    }
    bool Ok() const { return access && key && access->HasAttribute(key.get()); }
    HRESULT Refusal() const { return access ? E_ACCESSDENIED : E_INVALIDARG; }
};

VekBaseUnknown_var ReadFeature(const Slot& s) {
    VekISpecObject* value = nullptr;
    if (FAILED(s.access->GetSpecObject(s.key.get(), &value)) || value == nullptr) return nullptr;
    VekISpecObject_var held = VekISpecObject_var::Adopt(value);
    return VekBaseUnknown_var(held->GetImpl());
}

// Position 0 sets a single attribute and appends to a list.
HRESULT WriteFeature(const Slot& s, VekBaseUnknown* value) {
    VekISpecObject_var spec(value);
    if (!spec) return E_INVALIDARG;
    return s.access->SetSpecObject(s.key.get(), spec.get(), 0);
}

}  // namespace

#define VEK_SLOT_OR_REFUSE \
    Slot s(feature, name); \
    if (!s.Ok()) return s.Refusal();

HRESULT VekSpecAttrByName::GetInt(VekBaseUnknown* feature, const char* name, int& value) {
    VEK_SLOT_OR_REFUSE
    return s.access->GetInteger(s.key.get(), value);
}
HRESULT VekSpecAttrByName::SetInt(VekBaseUnknown* feature, const char* name, int value) {
    VEK_SLOT_OR_REFUSE
    return s.access->SetInteger(s.key.get(), value);
}
HRESULT VekSpecAttrByName::GetBool(VekBaseUnknown* feature, const char* name, bool& value) {
    VEK_SLOT_OR_REFUSE
    return s.access->GetBoolean(s.key.get(), value);
}
HRESULT VekSpecAttrByName::SetBool(VekBaseUnknown* feature, const char* name, bool value) {
    VEK_SLOT_OR_REFUSE
    return s.access->SetBoolean(s.key.get(), value);
}
HRESULT VekSpecAttrByName::GetDouble(VekBaseUnknown* feature, const char* name, double& value) {
    VEK_SLOT_OR_REFUSE
    return s.access->GetDouble(s.key.get(), value);
}
HRESULT VekSpecAttrByName::SetDouble(VekBaseUnknown* feature, const char* name, double value) {
    VEK_SLOT_OR_REFUSE
    return s.access->SetDouble(s.key.get(), value);
}
HRESULT VekSpecAttrByName::GetString(VekBaseUnknown* feature, const char* name, VekUnicodeString& value) {
    VEK_SLOT_OR_REFUSE
    return s.access->GetString(s.key.get(), value);
}
HRESULT VekSpecAttrByName::SetString(VekBaseUnknown* feature, const char* name, const VekUnicodeString& value) {
    VEK_SLOT_OR_REFUSE
    return s.access->SetString(s.key.get(), value);
}
HRESULT VekSpecAttrByName::GetDoubles(VekBaseUnknown* feature, const char* name, VekListOfDouble& values) {
    VEK_SLOT_OR_REFUSE
    return s.access->GetListOfDoubles(s.key.get(), values);
}
HRESULT VekSpecAttrByName::GetDoubles(VekBaseUnknown* feature, const char* name, double* values, int count) {
    VekListOfDouble read;
    const HRESULT rc = GetDoubles(feature, name, read);
    if (FAILED(rc)) return rc;
    if (rc != S_OK || values == nullptr || read.Size() != count) return E_FAIL;
    for (int i = 0; i < count; ++i) values[i] = read[i + 1];
    return S_OK;
}
HRESULT VekSpecAttrByName::SetDoubles(VekBaseUnknown* feature, const char* name, const VekListOfDouble& values) {
    VEK_SLOT_OR_REFUSE
    return s.access->SetListOfDoubles(s.key.get(), values);
}

VekBaseUnknown_var VekSpecAttrByName::GetFeature(VekBaseUnknown* feature, const char* name) {
    Slot s(feature, name);
    return s.Ok() ? ReadFeature(s) : nullptr;
}

HRESULT VekSpecAttrByName::SetFeature(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value) {
    VEK_SLOT_OR_REFUSE
    if (value == nullptr) return s.access->UnsetAttributeValue(s.key.get());
    return WriteFeature(s, value);
}

VekBaseUnknown_var VekSpecAttrByName::GetLink(VekBaseUnknown* feature, const char* name) {
    Slot s(feature, name);
    VekSpecAttrType type{};
    if (!s.Ok() || FAILED(s.access->GetType(s.key.get(), type))) return nullptr;
    if (type != VekSpecAttrType::External) return ReadFeature(s);
    VekBaseUnknown* out = nullptr;
    if (s.access->GetExternalObject(s.key.get(), &out) != S_OK || out == nullptr) return nullptr;
    return VekBaseUnknown_var::Adopt(out);
}

HRESULT VekSpecAttrByName::SetLink(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value) {
    VEK_SLOT_OR_REFUSE
    VekSpecAttrType type{};
    if (FAILED(s.access->GetType(s.key.get(), type))) return E_ACCESSDENIED;
    if (value == nullptr)
        return s.access->TestAttributeValue(s.key.get()) ? s.access->UnsetAttributeValue(s.key.get()) : S_FALSE;
    if (type == VekSpecAttrType::External) return s.access->SetExternalObject(s.key.get(), value);
    return WriteFeature(s, value);
}

HRESULT VekSpecAttrByName::GetFeatures(VekBaseUnknown* feature, const char* name,
                                       VekListValVekISpecObject_var& values) {
    VEK_SLOT_OR_REFUSE
    if (!s.access->TestAttributeValue(s.key.get())) return S_OK;
    return s.access->GetListOfSpecObjects(s.key.get(), values);
}

VekListValVekBaseUnknown_var VekSpecAttrByName::GetList(VekBaseUnknown* feature, const char* name) {
    VekListValVekBaseUnknown_var out;
    VekListValVekISpecObject_var values;
    if (FAILED(GetFeatures(feature, name, values))) return out;
    for (const auto& v : values) out.Append(v ? VekBaseUnknown_var(v->GetImpl()) : VekBaseUnknown_var());
    return out;
}

bool VekSpecAttrByName::Holds(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value) {
    VekFeature* f = VekFeature::FromUnknown(feature);
    if (f == nullptr || name == nullptr || value == nullptr) return false;
    const int slot = f->GetSchema()->Find(VekSpecAttrKey::Intern(name)->GetId());
    const auto* items = slot < 0 ? nullptr : std::get_if<std::vector<VekBaseUnknown_var>>(&f->Value(slot));
    if (items == nullptr) return false;
    VekBaseUnknown* target = value->GetImpl();
    return std::any_of(items->begin(), items->end(),
                       [&](const VekBaseUnknown_var& item) { return item && item->GetImpl() == target; });
}

HRESULT VekSpecAttrByName::Append(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value) {
    VEK_SLOT_OR_REFUSE
    return WriteFeature(s, value);
}

HRESULT VekSpecAttrByName::Remove(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value) {
    VEK_SLOT_OR_REFUSE
    if (value == nullptr) return E_INVALIDARG;
    int size = 0;
    if (FAILED(s.access->GetListSize(s.key.get(), size))) return E_INVALIDARG;
    auto holds = [&](int pos) {
        VekISpecObject* raw = nullptr;
        (void)s.access->GetSpecObject(s.key.get(), &raw, pos);
        const VekISpecObject_var held = VekISpecObject_var::Adopt(raw);
        return held && VekIsEqual(held.get(), value);
    };
    int pos = size > 0 && holds(size) ? size : 0;
    for (int i = 1; pos == 0 && i < size; ++i)
        if (holds(i)) pos = i;
    if (pos == 0) return S_FALSE;
    return s.access->RemoveValue(s.key.get(), pos);
}

HRESULT VekSpecAttrByName::SetList(VekBaseUnknown* feature, const char* name,
                                   const VekListValVekBaseUnknown_var& values) {
    VEK_SLOT_OR_REFUSE
    VekFeature* f = VekFeature::FromUnknown(feature);
    const int slot = f ? f->GetSchema()->Find(VekSpecAttrKey::Intern(name)->GetId()) : -1;
    if (slot < 0) return E_INVALIDARG;
    std::vector<VekBaseUnknown_var> items;
    items.reserve(static_cast<std::size_t>(values.Size()));
    for (const VekBaseUnknown_var& value : values) {
        VekFeature* item = VekFeature::FromUnknown(value.get());
        if (item == nullptr) return E_INVALIDARG;
        items.emplace_back(static_cast<VekBaseObject*>(item));
    }
    // The modeler checks the type, the list-ness and the aggregation rules, and records the write.
    return VekSpecModeler::Write(f, slot, VekSpecValue(std::move(items)));
}

bool VekSpecAttrByName::IsValuated(VekBaseUnknown* feature, const char* name) {
    Slot s(feature, name);
    return s.Ok() && s.access->TestAttributeValue(s.key.get());
}

bool VekSpecAttrByName::Has(VekBaseUnknown* feature, const char* name) { return Slot(feature, name).Ok(); }
