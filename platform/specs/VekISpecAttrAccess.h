// Interface of typed attribute access on a feature. Positions: on a single attribute pass 0; on a list, reads take
// 1..n, a write at 0 appends and a write at 1..n replaces. Results:
//   S_OK; S_FALSE when the attribute is not valuated (the output keeps its neutral value);
//   E_INVALIDARG for a null key or out pointer, a value of the wrong type, a position out of range, or a feature
//   value that cannot be held (another document, a non-feature, an aggregation cycle, a second father);
//   E_ACCESSDENIED when the feature's type does not declare the attribute, or on a write to a deleted feature.
// A write of an equal value does nothing and records nothing. Every other write is recorded in the document's
// current transaction, gives the feature a new time stamp and makes it and its input dependents out of date.
//   GetAttrKey(name)              the key of an attribute the feature's type declares (a reference), else null
//   HasAttribute(key)             the feature's type declares the attribute
//   TestAttributeValue(key)       the attribute holds its own value (is valuated)
//   GetType/IsList                the schema of one attribute
//   GetQuality(key, out)          the attribute's quality on this feature: its type's, unless SetQuality changed it
//   SetQuality(key, quality)      the attribute's quality (Neutral, Input, Output) on this feature alone, recorded;
//                                 an input link makes the feature depend on its targets. The same quality again
//                                 records nothing
//   ListAttrKeys(keys, codes)     every declared attribute with its code (VekSpecAttrType, + 16 for a list)
//   Get/Set Integer, Boolean, Double, String, SpecObject, ExternalObject, BRepLink (at a position)
//   Get/Set ListOfIntegers, ListOfDoubles (whole list); GetListOfSpecObjects; GetListSize
//   RemoveValue(key, pos)         removes one list position; RemoveAll(key) empties a list (still valuated)
//   UnsetAttributeValue(key)      the attribute no longer holds a value
#pragma once
#include "VekBaseUnknown.h"
#include "VekISpecAttrKey.h"
#include "VekISpecObject.h"
#include "VekList.h"
#include "VekSpecAttrType.h"
#include "VekString.h"
#include "VekVar.h"

inline constexpr VekIID IID_VekISpecAttrAccess = VekIID::Parse("{6D2B1F32-8C4E-4B21-AF72-1C3D5E7F9B03}");

using VekListValVekISpecAttrKey_var = VekListVal<VekISpecAttrKey_var>;

class VekISpecAttrAccess : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekISpecAttrAccess)
public:
    virtual VekISpecAttrKey* GetAttrKey(const char* name) = 0;
    virtual bool HasAttribute(VekISpecAttrKey* key) = 0;
    virtual bool TestAttributeValue(VekISpecAttrKey* key) = 0;
    virtual HRESULT GetType(VekISpecAttrKey* key, VekSpecAttrType& type) = 0;
    virtual HRESULT IsList(VekISpecAttrKey* key, bool& isList) = 0;
    virtual HRESULT GetQuality(VekISpecAttrKey* key, VekSpecAttrQuality& quality) = 0;
    virtual HRESULT SetQuality(VekISpecAttrKey* key, VekSpecAttrQuality quality) = 0;
    virtual HRESULT ListAttrKeys(VekListValVekISpecAttrKey_var& keys, VekListOfInt& codes) = 0;

    virtual HRESULT GetInteger(VekISpecAttrKey* key, int& value, int pos = 0) = 0;
    virtual HRESULT SetInteger(VekISpecAttrKey* key, int value, int pos = 0) = 0;
    virtual HRESULT GetBoolean(VekISpecAttrKey* key, bool& value, int pos = 0) = 0;
    virtual HRESULT SetBoolean(VekISpecAttrKey* key, bool value, int pos = 0) = 0;
    virtual HRESULT GetDouble(VekISpecAttrKey* key, double& value, int pos = 0) = 0;
    virtual HRESULT SetDouble(VekISpecAttrKey* key, double value, int pos = 0) = 0;
    virtual HRESULT GetString(VekISpecAttrKey* key, VekUnicodeString& value, int pos = 0) = 0;
    virtual HRESULT SetString(VekISpecAttrKey* key, const VekUnicodeString& value, int pos = 0) = 0;
    // Feature values: the out pointer carries a reference (null when not valuated).
    virtual HRESULT GetSpecObject(VekISpecAttrKey* key, VekISpecObject** value, int pos = 0) = 0;
    virtual HRESULT SetSpecObject(VekISpecAttrKey* key, VekISpecObject* value, int pos = 0) = 0;
    virtual HRESULT GetExternalObject(VekISpecAttrKey* key, VekBaseUnknown** value, int pos = 0) = 0;
    virtual HRESULT SetExternalObject(VekISpecAttrKey* key, VekBaseUnknown* value, int pos = 0) = 0;
    virtual HRESULT GetBRepLink(VekISpecAttrKey* key, VekBaseUnknown** value, int pos = 0) = 0;
    virtual HRESULT SetBRepLink(VekISpecAttrKey* key, VekBaseUnknown* value, int pos = 0) = 0;

    virtual HRESULT GetListOfIntegers(VekISpecAttrKey* key, VekListOfInt& values) = 0;
    virtual HRESULT SetListOfIntegers(VekISpecAttrKey* key, const VekListOfInt& values) = 0;
    virtual HRESULT GetListOfDoubles(VekISpecAttrKey* key, VekListOfDouble& values) = 0;
    virtual HRESULT SetListOfDoubles(VekISpecAttrKey* key, const VekListOfDouble& values) = 0;
    virtual HRESULT GetListOfSpecObjects(VekISpecAttrKey* key, VekListValVekISpecObject_var& values) = 0;
    virtual HRESULT GetListSize(VekISpecAttrKey* key, int& size) = 0;
    virtual HRESULT AddSpecObject(VekISpecAttrKey* key, VekISpecObject* value) = 0;

    virtual HRESULT RemoveValue(VekISpecAttrKey* key, int pos) = 0;
    virtual HRESULT RemoveAll(VekISpecAttrKey* key) = 0;
    virtual HRESULT UnsetAttributeValue(VekISpecAttrKey* key) = 0;
};
VEK_DECLARE_HANDLE(VekISpecAttrAccess);
