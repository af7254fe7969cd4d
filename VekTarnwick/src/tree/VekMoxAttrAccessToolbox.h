// Reads, writes and clears one single-valued attribute of a feature through the host's attribute access, with one
// set of checks and results: used for the axis manager links of views.
#pragma once
#include "VekExport.h"
#include "VekISpecAttrKey.h"
#include "VekISpecObject.h"

class VEK_TESTED_INTERNAL VekMoxAttrAccessToolbox {
public:
    // Every function: a null argument that it checks is a failed check and E_UNEXPECTED; a feature without
    // attribute access is a failed check and E_UNEXPECTED; a key the feature does not have is a failed check and
    // E_FAIL. Values are single values (position 0).

    // The out pointer is null first; the host's E_INVALIDARG and E_ACCESSDENIED are logged and answered,
    // any other answer of the read gives S_OK.
    static HRESULT GetExternalObject(VekBaseUnknown* feature, VekISpecAttrKey* key, VekBaseUnknown** object);
    // S_OK; the value is what the host wrote into it.
    static HRESULT GetInteger(VekBaseUnknown* feature, VekISpecAttrKey* key, int& value);
    // S_OK; the out pointer carries a reference, null when the attribute has no value.
    static HRESULT GetSpecObject(VekBaseUnknown* feature, VekISpecAttrKey* key, VekISpecObject** object);
    // The host's answer; a failure is also logged.
    static HRESULT SetExternalObject(VekBaseUnknown* feature, VekISpecAttrKey* key, VekBaseUnknown* object);
    // S_OK, or the host's failure passed through: callers test for a negative answer.
    static HRESULT SetInteger(VekBaseUnknown* feature, VekISpecAttrKey* key, int value);
    static HRESULT SetSpecObject(VekBaseUnknown* feature, VekISpecAttrKey* key, VekISpecObject* value);
    static HRESULT UnsetAttribute(VekBaseUnknown* feature, VekISpecAttrKey* key);
};
