// The host's knowledge adapter of a feature's values, owner, supported types and children. Values are the feature's
// attributes, read and written through its attribute access (so writes are recorded in the current transaction):
// integers, booleans, doubles, strings and single feature or external values; lists are not knowledge values here
// and answer E_NOTIMPL.
//   SupportedTypes()           the type names the instance supports, its own first; the base: TypeOfFeature()
//   ListSupportedTypes(out)    appends SupportedTypes()
//   SetValue(name, value)      E_INVALIDARG for an attribute the feature does not have or a value of another kind
//   GetValue(name, value)      E_INVALIDARG for an attribute the feature does not have; an unvaluated one: None
//   GetOwner(owner)            the father feature; S_FALSE and null when none
//   ListChildren(out)          the feature's direct children, in order
#pragma once
#include "VekList.h"
#include "VekTuvFeature.h"
#include "VekTuvValue.h"

class VekTuvBasicAdapter : public VekTuvFeature {
    VEK_DECLARE_CLASS(VekTuvBasicAdapter)
public:
    virtual VekListVal<VekUnicodeString> SupportedTypes();
    virtual HRESULT ListSupportedTypes(VekListVal<VekUnicodeString>& types);
    virtual HRESULT SetValue(const VekUnicodeString& name, const VekTuvValue& value);
    virtual HRESULT GetValue(const VekUnicodeString& name, VekTuvValue& value);
    virtual HRESULT GetOwner(VekBaseUnknown_var& owner);
    using VekExtension::GetOwner;
    virtual HRESULT ListChildren(VekListValVekBaseUnknown_var& children);

protected:
    VekTuvBasicAdapter() = default;
    ~VekTuvBasicAdapter() override = default;
};
