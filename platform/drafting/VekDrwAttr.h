// Attribute access by name for the drafting stand-in's own storage; every call answers the modeler's status, and a
// feature whose type does not declare the attribute answers E_ACCESSDENIED.
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekList.h"
#include "VekString.h"

class VekDrwAttr {
public:
    static HRESULT GetInt(VekBaseUnknown* feature, const char* name, int& value);
    static HRESULT SetInt(VekBaseUnknown* feature, const char* name, int value);
    static HRESULT GetBool(VekBaseUnknown* feature, const char* name, bool& value);
    static HRESULT SetBool(VekBaseUnknown* feature, const char* name, bool value);
    static HRESULT GetDouble(VekBaseUnknown* feature, const char* name, double& value);
    static HRESULT SetDouble(VekBaseUnknown* feature, const char* name, double value);
    static HRESULT GetString(VekBaseUnknown* feature, const char* name, VekUnicodeString& value);
    static HRESULT SetString(VekBaseUnknown* feature, const char* name, const VekUnicodeString& value);
    // A feature value as its implementation object (null when not valuated); Set with null unsets it.
    static VekBaseUnknown_var GetFeature(VekBaseUnknown* feature, const char* name);
    static HRESULT SetFeature(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value);
    // List of features (implementation objects): read whole, append one.
    static VekListValVekBaseUnknown_var GetList(VekBaseUnknown* feature, const char* name);
    static HRESULT Append(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value);
    static bool Has(VekBaseUnknown* feature, const char* name);
};
