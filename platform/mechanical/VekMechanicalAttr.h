// Attribute access by name for the part stand-in's own storage, through the feature's VekISpecAttrAccess, so that
// writes are recorded and invalidate; an attribute the type does not declare answers E_ACCESSDENIED.
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecObject.h"
#include "VekList.h"
#include "VekMathPlane.h"

class VekMechanicalAttr {
public:
    static HRESULT GetDoubles(VekBaseUnknown* feature, const char* name, VekListOfDouble& values);
    static HRESULT SetDoubles(VekBaseUnknown* feature, const char* name, const VekListOfDouble& values);
    // The features of a list attribute, in list order (nothing appended when not valuated).
    static HRESULT GetFeatures(VekBaseUnknown* feature, const char* name, VekListValVekISpecObject_var& values);
    // Appends a feature to a list attribute.
    static HRESULT AppendFeature(VekBaseUnknown* feature, const char* name, VekISpecObject* value);

    // A plane as nine doubles (origin, first direction, second direction) and back; reading refuses anything but
    // nine values making a valid plane with E_FAIL.
    static VekListOfDouble PlaneValues(const VekMathPlane& plane);
    static HRESULT ReadPlane(VekBaseUnknown* feature, const char* name, VekMathPlane& plane);
};
