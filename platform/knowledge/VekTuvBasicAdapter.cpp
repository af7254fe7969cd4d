/*
 * Gives access to a feature's attributes by name through the variant VekTuvValue. SetValue and
 * GetValue take the same path: find the key, ask the attribute's type and whether it is a list,
 * then switch to the matching typed accessor. The attribute's declared type decides, not the
 * value's kind. The adapter also lists the supported types, the father and the direct children of
 * the feature it extends.
 */
#include "VekTuvBasicAdapter.h"

#include "VekAssert.h"
#include "VekFeature.h"
#include "VekIDescendants.h"
#include "VekISpecAttrAccess.h"
#include "VekISpecAttrKey.h"
#include "VekSpecAttrType.h"

VEK_DEFINE_CLASS(VekTuvBasicAdapter, VekMetaClass::KindFreeStanding, VekTuvFeature::MetaObject(), "VekNull",
                 "VekKnowledge")

namespace {

// The key of an attribute the feature has, or null.
VekISpecAttrKey_var KeyOf(VekISpecAttrAccess* access, const VekUnicodeString& name) {
    // With no access the key is null and the test below stops before access is used. Getting a key
    // does not prove that the feature has the attribute, hence HasAttribute.
    VekISpecAttrKey_var key = VekISpecAttrKey_var::Adopt(access ? access->GetAttrKey(name.ConvertToChar()) : nullptr);
    return key && access->HasAttribute(key.get()) ? key : VekISpecAttrKey_var();
}

}  // namespace

VekListVal<VekUnicodeString> VekTuvBasicAdapter::SupportedTypes() { return {TypeOfFeature()}; }

HRESULT VekTuvBasicAdapter::ListSupportedTypes(VekListVal<VekUnicodeString>& types) {
    // Appends without clearing, so names already in the caller's list stay. The call is virtual: a
    // derived class changes the answer by overriding SupportedTypes alone.
    types.Append(SupportedTypes());
    return S_OK;
}

HRESULT VekTuvBasicAdapter::SetValue(const VekUnicodeString& name, const VekTuvValue& value) {
    VekISpecAttrAccess_var access(GetOwner());
    // held keeps the key alive for the whole call; key is only a plain pointer into it.
    VekISpecAttrKey_var held = KeyOf(access.get(), name);
    VekISpecAttrKey* key = held.get();
    VEK_ENSURE(key != nullptr, "No such attribute", E_INVALIDARG);
    VekSpecAttrType type{};
    bool list = false;
    VEK_ENSURE(SUCCEEDED(access->GetType(key, type)) && SUCCEEDED(access->IsList(key, list)), "", E_FAIL);
    if (list) return VekNotImplemented();
    switch (type) {
        // No conversion takes place between kinds. An Integer value for a Double attribute, for
        // example, leaves the switch through break and ends in E_INVALIDARG, with nothing written.
        case VekSpecAttrType::Integer:
            if (value.kind == VekTuvValue::Integer) return access->SetInteger(key, value.integer);
            break;
        case VekSpecAttrType::Boolean:
            if (value.kind == VekTuvValue::Boolean) return access->SetBoolean(key, value.boolean);
            break;
        case VekSpecAttrType::Double:
            if (value.kind == VekTuvValue::Real) return access->SetDouble(key, value.real);
            break;
        case VekSpecAttrType::String:
            if (value.kind == VekTuvValue::Text) return access->SetString(key, value.text);
            break;
        case VekSpecAttrType::Feature:
            if (value.kind == VekTuvValue::Object)
                return access->SetSpecObject(key, VekISpecObject_var(value.object).get());
            break;
        case VekSpecAttrType::External:
            if (value.kind == VekTuvValue::Object) return access->SetExternalObject(key, value.object.get());
            break;
        default: return VekNotImplemented();
    }
    VEK_ASSERT_MSG("The value is of another kind than the attribute");
    return E_INVALIDARG;
}

HRESULT VekTuvBasicAdapter::GetValue(const VekUnicodeString& name, VekTuvValue& value) {
    // Cleared first, so every early return below leaves an empty value and nothing from an earlier
    // call.
    value = VekTuvValue();
    VekISpecAttrAccess_var access(GetOwner());
    VekISpecAttrKey_var held = KeyOf(access.get(), name);
    VekISpecAttrKey* key = held.get();
    VEK_ENSURE(key != nullptr, "No such attribute", E_INVALIDARG);
    VekSpecAttrType type{};
    bool list = false;
    VEK_ENSURE(SUCCEEDED(access->GetType(key, type)) && SUCCEEDED(access->IsList(key, list)), "", E_FAIL);
    if (list) return VekNotImplemented();
    // An attribute that exists but has no value is a success with an empty value, unlike a missing
    // attribute, which is E_INVALIDARG.
    if (!access->TestAttributeValue(key)) return S_OK;
    HRESULT rc = S_OK;
    switch (type) {
        case VekSpecAttrType::Integer:
            value.kind = VekTuvValue::Integer;
            rc = access->GetInteger(key, value.integer);
            break;
        case VekSpecAttrType::Boolean:
            value.kind = VekTuvValue::Boolean;
            rc = access->GetBoolean(key, value.boolean);
            break;
        case VekSpecAttrType::Double:
            value.kind = VekTuvValue::Real;
            rc = access->GetDouble(key, value.real);
            break;
        case VekSpecAttrType::String: {
            VekUnicodeString text;
            value.kind = VekTuvValue::Text;
            rc = access->GetString(key, text);
            value.text = text.str();
            break;
        }
        case VekSpecAttrType::Feature: {
            // The typed handle receives the feature first, and is then stored as the general
            // object the variant holds.
            VekISpecObject_var feature;
            value.kind = VekTuvValue::Object;
            rc = access->GetSpecObject(key, VekOut<VekISpecObject>(feature));
            value.object = VekBaseUnknown_var(feature.get());
            break;
        }
        case VekSpecAttrType::External: {
            VekBaseUnknown_var object;
            value.kind = VekTuvValue::Object;
            rc = access->GetExternalObject(key, VekOut<VekBaseUnknown>(object));
            value.object = object;
            break;
        }
        default: return VekNotImplemented();
    }
    // The kind was set before the read, so a failed read has to be undone here, or the caller
    // would see a kind without a valid value.
    if (FAILED(rc)) value = VekTuvValue();
    return rc;
}

// Answers the father of the extended feature, not the extended object itself, which is what the
// qualified VekExtension::GetOwner() returns. An owner that is no feature and a feature without
// father give the same result: null and S_FALSE.
HRESULT VekTuvBasicAdapter::GetOwner(VekBaseUnknown_var& owner) {
    VekFeature* feature = VekFeature::FromUnknown(VekExtension::GetOwner());
    VekBaseObject* father = feature ? feature->GetFather() : nullptr;
    owner = VekBaseUnknown_var(static_cast<VekBaseUnknown*>(father));
    return father ? S_OK : S_FALSE;
}

HRESULT VekTuvBasicAdapter::ListChildren(VekListValVekBaseUnknown_var& children) {
    VekIDescendants_var descendants(VekExtension::GetOwner());
    VEK_ENSURE_HANDLE(descendants, E_UNEXPECTED);
    VekListValVekISpecObject_var direct;
    const HRESULT rc = descendants->GetDirectChildren("", direct);
    // Adds to what the caller's list already holds, keeping the order in which the children were
    // returned.
    for (const VekISpecObject_var& child : direct) children.Append(VekBaseUnknown_var(child.get()));
    return rc;
}
