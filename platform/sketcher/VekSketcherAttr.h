// Attribute access by name for the sketcher stand-in's own storage, through the feature's VekISpecAttrAccess (so
// writes are recorded and invalidate); an undeclared attribute answers E_ACCESSDENIED.
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekList.h"

class VekSketcherAttr {
public:
    static HRESULT GetDoubles(VekBaseUnknown* feature, const char* name, VekListOfDouble& values);
    static HRESULT SetDoubles(VekBaseUnknown* feature, const char* name, const VekListOfDouble& values);
    // A feature or external value (null when not valuated or gone); Set with null unsets it.
    static VekBaseUnknown_var GetLink(VekBaseUnknown* feature, const char* name);
    static HRESULT SetLink(VekBaseUnknown* feature, const char* name, VekBaseUnknown* value);
    static bool IsValuated(VekBaseUnknown* feature, const char* name);
    static bool Has(VekBaseUnknown* feature, const char* name);
};
