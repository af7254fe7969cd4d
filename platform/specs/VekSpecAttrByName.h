// Attribute access by name through a feature's VekISpecAttrAccess, so that writes are recorded and invalidate: a
// null feature or name, or one without attribute access, answers E_INVALIDARG; an undeclared attribute E_ACCESSDENIED.
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekList.h"
#include "VekString.h"

class VekSpecAttrByName {
public:
    static HRESULT GetInt(VekBaseUnknown* feature, const char* name, int& value);
    static HRESULT SetInt(VekBaseUnknown* feature, const char* name, int value);
    static HRESULT GetBool(VekBaseUnknown* feature, const char* name, bool& value);
    static HRESULT SetBool(VekBaseUnknown* feature, const char* name, bool value);
    static HRESULT GetDouble(VekBaseUnknown* feature, const char* name, double& value);
    static HRESULT SetDouble(VekBaseUnknown* feature, const char* name, double value);
    static HRESULT GetString(VekBaseUnknown* feature, const char* name, VekUnicodeString& value);
    static HRESULT SetString(VekBaseUnknown* feature, const char* name, const VekUnicodeString& value);
    static HRESULT GetDoubles(VekBaseUnknown* feature, const char* name, VekListOfDouble& values);
    static HRESULT SetDoubles(VekBaseUnknown* feature, const char* name, const VekListOfDouble& values);
    // Exactly `count` doubles of a list attribute into values: E_FAIL, values untouched, when it holds another
    // number of them or no value; the reading's failure otherwise.
    static HRESULT GetDoubles(VekBaseUnknown* feature, const char* name, double* values, int count);

    // A feature value as its implementation object (null when not valuated); Set with null unsets it.
    static VekBaseUnknown_var GetFeature(VekBaseUnknown* feature, const char* name);
    static HRESULT SetFeature(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value);
    // A feature or external value, by the attribute's type (null when not valuated or gone); Set with null unsets a
    // valuated attribute and answers S_FALSE on one that is not.
    static VekBaseUnknown_var GetLink(VekBaseUnknown* feature, const char* name);
    static HRESULT SetLink(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value);

    // The features of a list attribute, in list order (nothing appended and S_OK when not valuated).
    static HRESULT GetFeatures(VekBaseUnknown* feature, const char* name, VekListValVekISpecObject_var& values);
    // The same as implementation objects, so that lists compare by identity; empty on any failure.
    static VekListValVekBaseUnknown_var GetList(VekBaseUnknown* feature, const char* name);
    // Whether a feature list attribute holds the feature (compared by implementation object), reading the list in
    // place: false for a null feature or value, a missing attribute or another kind of list.
    static bool Holds(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value);
    // Appends a feature to a list attribute.
    static HRESULT Append(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value);
    // Takes a feature out of a list attribute: from the end when it is last (where Append puts it, so undoing an
    // append costs the same in a long list), else from its first position; S_FALSE when it is not listed.
    static HRESULT Remove(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value);
    // Replaces a feature list attribute by the given features, in one recorded write: members that stay keep their
    // father, so a list can be reordered or cut back. E_INVALIDARG for a null entry or a list the modeler refuses.
    static HRESULT SetList(VekBaseUnknown* feature, const char* name, const VekListValVekBaseUnknown_var& values);

    static bool IsValuated(VekBaseUnknown* feature, const char* name);
    static bool Has(VekBaseUnknown* feature, const char* name);
};
