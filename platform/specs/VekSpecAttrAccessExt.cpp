#include "VekSpecAttrAccessExt.h"

#include "VekClass.h"
#include "VekFeature.h"
#include "VekSpecAttrKey.h"
#include "VekSpecModeler.h"

VEK_DEFINE_CLASS(VekSpecAttrAccessExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekSpecFeature",
                 "VekSpecs")

namespace {

VekSpecValue EmptyList(VekSpecAttrType type) {
    switch (type) {
        case VekSpecAttrType::Integer:
        case VekSpecAttrType::Boolean: return std::vector<int>{};
        case VekSpecAttrType::Double: return std::vector<double>{};
        case VekSpecAttrType::String: return std::vector<std::string>{};
        case VekSpecAttrType::Feature: return std::vector<VekBaseUnknown_var>{};
        default: return std::vector<VekBaseUnknown_WR>{};
    }
}

// A link target as read: null once the target is gone or deleted.
VekBaseUnknown* LiveTarget(const VekBaseUnknown_WR& link) {
    VekBaseUnknown* target = link.Peek();
    if (target == nullptr || target->IsNull()) return nullptr;
    return target;
}

}  // namespace

void VekSpecAttrAccessExt::OnBound() { feature_ = VekFeature::FromUnknown(GetOwner()); }

HRESULT VekSpecAttrAccessExt::Resolve(VekISpecAttrKey* key, int& slot, const VekSpecAttrDef*& def) {
    if (key == lastKey_ && key != nullptr) {
        slot = lastSlot_;
        def = lastDef_;
        return S_OK;
    }
    if (key == nullptr || feature_ == nullptr) return E_INVALIDARG;
    slot = feature_->GetSchema()->Find(key->GetId());
    if (slot < 0) return E_ACCESSDENIED;
    def = &feature_->GetSchema()->Attr(slot);
    // Keys live as long as the process, so the pointer identifies the attribute for good.
    lastKey_ = key;
    lastSlot_ = slot;
    lastDef_ = def;
    return S_OK;
}

VekISpecAttrKey* VekSpecAttrAccessExt::GetAttrKey(const char* name) {
    if (name == nullptr || feature_ == nullptr) return nullptr;
    VekSpecAttrKey* key = VekSpecAttrKey::Find(name);
    if (key == nullptr || feature_->GetSchema()->Find(key->GetId()) < 0) return nullptr;
    key->AddRef();
    return key;
}

bool VekSpecAttrAccessExt::HasAttribute(VekISpecAttrKey* key) {
    return key != nullptr && feature_ != nullptr && feature_->GetSchema()->Find(key->GetId()) >= 0;
}

bool VekSpecAttrAccessExt::TestAttributeValue(VekISpecAttrKey* key) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    if (FAILED(Resolve(key, slot, def))) return false;
    return VekSpecIsValuated(feature_->Value(slot));
}

HRESULT VekSpecAttrAccessExt::GetType(VekISpecAttrKey* key, VekSpecAttrType& type) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (SUCCEEDED(r)) type = def->type;
    return r;
}

HRESULT VekSpecAttrAccessExt::IsList(VekISpecAttrKey* key, bool& isList) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (SUCCEEDED(r)) isList = def->isList;
    return r;
}

HRESULT VekSpecAttrAccessExt::GetQuality(VekISpecAttrKey* key, VekSpecAttrQuality& quality) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (SUCCEEDED(r)) quality = feature_->QualityOf(slot);
    return r;
}

HRESULT VekSpecAttrAccessExt::SetQuality(VekISpecAttrKey* key, VekSpecAttrQuality quality) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    return VekSpecModeler::SetQuality(feature_, slot, quality);
}

HRESULT VekSpecAttrAccessExt::ListAttrKeys(VekListValVekISpecAttrKey_var& keys, VekListOfInt& codes) {
    if (feature_ == nullptr) return E_UNEXPECTED;
    const VekSpecTypeSchema* schema = feature_->GetSchema();
    for (int s = 0; s < schema->SlotCount(); ++s) {
        const VekSpecAttrDef& def = schema->Attr(s);
        keys.Append(VekISpecAttrKey_var(static_cast<VekISpecAttrKey*>(VekSpecAttrKey::Intern(def.name))));
        codes.Append(static_cast<int>(def.type) + (def.isList ? VekSpecAttrListFlag : 0));
    }
    return S_OK;
}

HRESULT VekSpecAttrAccessExt::Locate(VekISpecAttrKey* key, int pos, VekSpecAttrType type, const VekSpecValue*& v,
                                     int& index) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    if (def->type != type) return E_INVALIDARG;
    v = &feature_->Value(slot);
    if (!def->isList) {
        if (pos != 0) return E_INVALIDARG;
        index = -1;
        return VekSpecIsValuated(*v) ? S_OK : S_FALSE;
    }
    if (!VekSpecIsValuated(*v)) return pos >= 1 ? S_FALSE : E_INVALIDARG;
    std::size_t size = 0;
    std::visit(
        [&](const auto& x) {
            using X = std::decay_t<decltype(x)>;
            if constexpr (requires { x.size(); } && !std::is_same_v<X, std::string>) size = x.size();
        },
        *v);
    if (pos < 1 || pos > static_cast<int>(size)) return E_INVALIDARG;
    index = pos - 1;
    return S_OK;
}

HRESULT VekSpecAttrAccessExt::Put(VekISpecAttrKey* key, int pos, VekSpecAttrType type, VekSpecValue element) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    if (def->type != type) return E_INVALIDARG;
    if (feature_->IsDeleted()) return E_ACCESSDENIED;
    if (!def->isList) {
        if (pos != 0) return E_INVALIDARG;
        return VekSpecModeler::Write(feature_, slot, std::move(element));
    }
    if (!VekSpecIsValuated(element)) return E_INVALIDARG;  // a list holds no empty element
    // In place: appending to or replacing in a long list costs no more than in a short one.
    if (pos == 0) return VekSpecModeler::Append(feature_, slot, std::move(element));
    return VekSpecModeler::ReplaceAt(feature_, slot, pos, std::move(element));
}

HRESULT VekSpecAttrAccessExt::GetInteger(VekISpecAttrKey* key, int& value, int pos) {
    if (key == lastKey_ && key != nullptr && pos == 0 && lastDef_->type == VekSpecAttrType::Integer &&
        !lastDef_->isList) {
        const int* held = std::get_if<int>(&feature_->Value(lastSlot_));
        if (held == nullptr) return S_FALSE;
        value = *held;
        return S_OK;
    }
    const VekSpecValue* v = nullptr;
    int i = -1;
    const HRESULT r = Locate(key, pos, VekSpecAttrType::Integer, v, i);
    if (r == S_OK) value = i < 0 ? std::get<int>(*v) : std::get<std::vector<int>>(*v)[static_cast<std::size_t>(i)];
    return r;
}

HRESULT VekSpecAttrAccessExt::SetInteger(VekISpecAttrKey* key, int value, int pos) {
    return Put(key, pos, VekSpecAttrType::Integer, VekSpecValue(value));
}

HRESULT VekSpecAttrAccessExt::GetBoolean(VekISpecAttrKey* key, bool& value, int pos) {
    const VekSpecValue* v = nullptr;
    int i = -1;
    const HRESULT r = Locate(key, pos, VekSpecAttrType::Boolean, v, i);
    if (r == S_OK)
        value = (i < 0 ? std::get<int>(*v) : std::get<std::vector<int>>(*v)[static_cast<std::size_t>(i)]) != 0;
    return r;
}

HRESULT VekSpecAttrAccessExt::SetBoolean(VekISpecAttrKey* key, bool value, int pos) {
    return Put(key, pos, VekSpecAttrType::Boolean, VekSpecValue(value ? 1 : 0));
}

HRESULT VekSpecAttrAccessExt::GetDouble(VekISpecAttrKey* key, double& value, int pos) {
    const VekSpecValue* v = nullptr;
    int i = -1;
    const HRESULT r = Locate(key, pos, VekSpecAttrType::Double, v, i);
    if (r == S_OK)
        value = i < 0 ? std::get<double>(*v) : std::get<std::vector<double>>(*v)[static_cast<std::size_t>(i)];
    return r;
}

HRESULT VekSpecAttrAccessExt::SetDouble(VekISpecAttrKey* key, double value, int pos) {
    return Put(key, pos, VekSpecAttrType::Double, VekSpecValue(value));
}

HRESULT VekSpecAttrAccessExt::GetString(VekISpecAttrKey* key, VekUnicodeString& value, int pos) {
    const VekSpecValue* v = nullptr;
    int i = -1;
    const HRESULT r = Locate(key, pos, VekSpecAttrType::String, v, i);
    if (r == S_OK)
        value = i < 0 ? std::get<std::string>(*v) : std::get<std::vector<std::string>>(*v)[static_cast<std::size_t>(i)];
    return r;
}

HRESULT VekSpecAttrAccessExt::SetString(VekISpecAttrKey* key, const VekUnicodeString& value, int pos) {
    return Put(key, pos, VekSpecAttrType::String, VekSpecValue(value.str()));
}

HRESULT VekSpecAttrAccessExt::GetSpecObject(VekISpecAttrKey* key, VekISpecObject** value, int pos) {
    if (value == nullptr) return E_INVALIDARG;
    *value = nullptr;
    const VekSpecValue* v = nullptr;
    int i = -1;
    const HRESULT r = Locate(key, pos, VekSpecAttrType::Feature, v, i);
    if (r != S_OK) return r;
    VekBaseUnknown* held = i < 0 ? std::get<VekBaseUnknown_var>(*v).get()
                                 : std::get<std::vector<VekBaseUnknown_var>>(*v)[static_cast<std::size_t>(i)].get();
    VekISpecObject_var spec(held);
    *value = spec.Detach();
    return S_OK;
}

HRESULT VekSpecAttrAccessExt::SetSpecObject(VekISpecAttrKey* key, VekISpecObject* value, int pos) {
    if (value == nullptr) return Put(key, pos, VekSpecAttrType::Feature, VekSpecValue{});
    VekFeature* target = VekFeature::FromUnknown(value);
    if (target == nullptr) return E_INVALIDARG;
    return Put(key, pos, VekSpecAttrType::Feature,
               VekSpecValue(VekBaseUnknown_var(static_cast<VekBaseObject*>(target))));
}

HRESULT VekSpecAttrAccessExt::ReadLink(VekISpecAttrKey* key, int pos, VekSpecAttrType type, VekBaseUnknown** value) {
    if (value == nullptr) return E_INVALIDARG;
    *value = nullptr;
    const VekSpecValue* v = nullptr;
    int i = -1;
    const HRESULT r = Locate(key, pos, type, v, i);
    if (r != S_OK) return r;
    VekBaseUnknown* target =
        LiveTarget(i < 0 ? std::get<VekBaseUnknown_WR>(*v)
                         : std::get<std::vector<VekBaseUnknown_WR>>(*v)[static_cast<std::size_t>(i)]);
    if (target == nullptr) return S_FALSE;
    target->AddRef();
    *value = target;
    return S_OK;
}

HRESULT VekSpecAttrAccessExt::WriteLink(VekISpecAttrKey* key, int pos, VekSpecAttrType type, VekBaseUnknown* value) {
    if (value == nullptr) return Put(key, pos, type, VekSpecValue{});
    VekBaseUnknown* impl = value->GetImpl();
    if (impl == nullptr || impl->GetWeakBlock() == nullptr) return E_INVALIDARG;
    return Put(key, pos, type, VekSpecValue(VekBaseUnknown_WR(impl)));
}

HRESULT VekSpecAttrAccessExt::GetExternalObject(VekISpecAttrKey* key, VekBaseUnknown** value, int pos) {
    return ReadLink(key, pos, VekSpecAttrType::External, value);
}
HRESULT VekSpecAttrAccessExt::SetExternalObject(VekISpecAttrKey* key, VekBaseUnknown* value, int pos) {
    return WriteLink(key, pos, VekSpecAttrType::External, value);
}
HRESULT VekSpecAttrAccessExt::GetBRepLink(VekISpecAttrKey* key, VekBaseUnknown** value, int pos) {
    return ReadLink(key, pos, VekSpecAttrType::BRep, value);
}
HRESULT VekSpecAttrAccessExt::SetBRepLink(VekISpecAttrKey* key, VekBaseUnknown* value, int pos) {
    return WriteLink(key, pos, VekSpecAttrType::BRep, value);
}

HRESULT VekSpecAttrAccessExt::GetListOfIntegers(VekISpecAttrKey* key, VekListOfInt& values) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    if (!def->isList || (def->type != VekSpecAttrType::Integer && def->type != VekSpecAttrType::Boolean))
        return E_INVALIDARG;
    const VekSpecValue& v = feature_->Value(slot);
    if (!VekSpecIsValuated(v)) return S_FALSE;
    for (int x : std::get<std::vector<int>>(v)) values.Append(x);
    return S_OK;
}

HRESULT VekSpecAttrAccessExt::SetListOfIntegers(VekISpecAttrKey* key, const VekListOfInt& values) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    if (!def->isList || (def->type != VekSpecAttrType::Integer && def->type != VekSpecAttrType::Boolean))
        return E_INVALIDARG;
    return VekSpecModeler::Write(feature_, slot, VekSpecValue(std::vector<int>(values.begin(), values.end())));
}

HRESULT VekSpecAttrAccessExt::GetListOfDoubles(VekISpecAttrKey* key, VekListOfDouble& values) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    if (!def->isList || def->type != VekSpecAttrType::Double) return E_INVALIDARG;
    const VekSpecValue& v = feature_->Value(slot);
    if (!VekSpecIsValuated(v)) return S_FALSE;
    for (double x : std::get<std::vector<double>>(v)) values.Append(x);
    return S_OK;
}

HRESULT VekSpecAttrAccessExt::SetListOfDoubles(VekISpecAttrKey* key, const VekListOfDouble& values) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    if (!def->isList || def->type != VekSpecAttrType::Double) return E_INVALIDARG;
    return VekSpecModeler::Write(feature_, slot, VekSpecValue(std::vector<double>(values.begin(), values.end())));
}

HRESULT VekSpecAttrAccessExt::GetListOfSpecObjects(VekISpecAttrKey* key, VekListValVekISpecObject_var& values) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    if (!def->isList || def->type != VekSpecAttrType::Feature) return E_INVALIDARG;
    const VekSpecValue& v = feature_->Value(slot);
    if (!VekSpecIsValuated(v)) return S_FALSE;
    for (const auto& e : std::get<std::vector<VekBaseUnknown_var>>(v)) values.Append(VekISpecObject_var(e.get()));
    return S_OK;
}

HRESULT VekSpecAttrAccessExt::GetListSize(VekISpecAttrKey* key, int& size) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    if (!def->isList) return E_INVALIDARG;
    const VekSpecValue& v = feature_->Value(slot);
    size = 0;
    if (!VekSpecIsValuated(v)) return S_FALSE;
    std::visit(
        [&](const auto& x) {
            using X = std::decay_t<decltype(x)>;
            if constexpr (requires { x.size(); } && !std::is_same_v<X, std::string>) size = static_cast<int>(x.size());
        },
        v);
    return S_OK;
}

HRESULT VekSpecAttrAccessExt::AddSpecObject(VekISpecAttrKey* key, VekISpecObject* value) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    VekFeature* target = VekFeature::FromUnknown(value);
    if (!def->isList || def->type != VekSpecAttrType::Feature || target == nullptr) return E_INVALIDARG;
    const VekSpecValue& v = feature_->Value(slot);
    if (const auto* held = std::get_if<std::vector<VekBaseUnknown_var>>(&v))
        for (const VekBaseUnknown_var& e : *held)
            if (e.get() == static_cast<VekBaseObject*>(target)) return S_FALSE;
    return SetSpecObject(key, value, 0);
}

HRESULT VekSpecAttrAccessExt::RemoveValue(VekISpecAttrKey* key, int pos) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    if (!def->isList) return E_INVALIDARG;
    if (feature_->IsDeleted()) return E_ACCESSDENIED;
    return VekSpecModeler::RemoveAt(feature_, slot, pos);
}

HRESULT VekSpecAttrAccessExt::RemoveAll(VekISpecAttrKey* key) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    if (!def->isList) return E_INVALIDARG;
    return VekSpecModeler::Write(feature_, slot, EmptyList(def->type));
}

HRESULT VekSpecAttrAccessExt::UnsetAttributeValue(VekISpecAttrKey* key) {
    int slot = -1;
    const VekSpecAttrDef* def = nullptr;
    const HRESULT r = Resolve(key, slot, def);
    if (FAILED(r)) return r;
    return VekSpecModeler::Write(feature_, slot, VekSpecValue{});
}
