// The platform's attribute access (VekISpecAttrAccess) on every feature, registered on "VekSpecFeature".
// Reads go straight to the feature's slot (the key's number indexes the type's table); writes build the new
// value and hand it to the modeler, which records and invalidates.
#pragma once
#include "VekExtension.h"
#include "VekISpecAttrAccess.h"
#include "VekSpecValue.h"

class VekFeature;
struct VekSpecAttrDef;

class VekSpecAttrAccessExt : public VekImplements<VekExtension, VekISpecAttrAccess> {
public:
    static const VekMetaClass* MetaObject();
    const VekMetaClass* GetMetaObject() const override { return MetaObject(); }

    VekISpecAttrKey* GetAttrKey(const char* name) override;
    bool HasAttribute(VekISpecAttrKey* key) override;
    bool TestAttributeValue(VekISpecAttrKey* key) override;
    HRESULT GetType(VekISpecAttrKey* key, VekSpecAttrType& type) override;
    HRESULT IsList(VekISpecAttrKey* key, bool& isList) override;
    HRESULT GetQuality(VekISpecAttrKey* key, VekSpecAttrQuality& quality) override;
    HRESULT SetQuality(VekISpecAttrKey* key, VekSpecAttrQuality quality) override;
    HRESULT ListAttrKeys(VekListValVekISpecAttrKey_var& keys, VekListOfInt& codes) override;

    HRESULT GetInteger(VekISpecAttrKey* key, int& value, int pos = 0) override;
    HRESULT SetInteger(VekISpecAttrKey* key, int value, int pos = 0) override;
    HRESULT GetBoolean(VekISpecAttrKey* key, bool& value, int pos = 0) override;
    HRESULT SetBoolean(VekISpecAttrKey* key, bool value, int pos = 0) override;
    HRESULT GetDouble(VekISpecAttrKey* key, double& value, int pos = 0) override;
    HRESULT SetDouble(VekISpecAttrKey* key, double value, int pos = 0) override;
    HRESULT GetString(VekISpecAttrKey* key, VekUnicodeString& value, int pos = 0) override;
    HRESULT SetString(VekISpecAttrKey* key, const VekUnicodeString& value, int pos = 0) override;
    HRESULT GetSpecObject(VekISpecAttrKey* key, VekISpecObject** value, int pos = 0) override;
    HRESULT SetSpecObject(VekISpecAttrKey* key, VekISpecObject* value, int pos = 0) override;
    HRESULT GetExternalObject(VekISpecAttrKey* key, VekBaseUnknown** value, int pos = 0) override;
    HRESULT SetExternalObject(VekISpecAttrKey* key, VekBaseUnknown* value, int pos = 0) override;
    HRESULT GetBRepLink(VekISpecAttrKey* key, VekBaseUnknown** value, int pos = 0) override;
    HRESULT SetBRepLink(VekISpecAttrKey* key, VekBaseUnknown* value, int pos = 0) override;

    HRESULT GetListOfIntegers(VekISpecAttrKey* key, VekListOfInt& values) override;
    HRESULT SetListOfIntegers(VekISpecAttrKey* key, const VekListOfInt& values) override;
    HRESULT GetListOfDoubles(VekISpecAttrKey* key, VekListOfDouble& values) override;
    HRESULT SetListOfDoubles(VekISpecAttrKey* key, const VekListOfDouble& values) override;
    HRESULT GetListOfSpecObjects(VekISpecAttrKey* key, VekListValVekISpecObject_var& values) override;
    HRESULT GetListSize(VekISpecAttrKey* key, int& size) override;
    HRESULT AddSpecObject(VekISpecAttrKey* key, VekISpecObject* value) override;

    HRESULT RemoveValue(VekISpecAttrKey* key, int pos) override;
    HRESULT RemoveAll(VekISpecAttrKey* key) override;
    HRESULT UnsetAttributeValue(VekISpecAttrKey* key) override;

protected:
    VekSpecAttrAccessExt() = default;
    ~VekSpecAttrAccessExt() override = default;
    template <class Ext>
    friend void* VekCreateExtension(VekBaseObject*, const VekDictEntry&, const VekIID&);

private:
    // The slot of a declared attribute of one of the given types; E_INVALIDARG / E_ACCESSDENIED otherwise.
    HRESULT Resolve(VekISpecAttrKey* key, int& slot, const VekSpecAttrDef*& def);
    // The value and list index (-1 for a single attribute) to read at pos; S_FALSE when not valuated.
    HRESULT Locate(VekISpecAttrKey* key, int pos, VekSpecAttrType type, const VekSpecValue*& v, int& index);
    // Writes one element (in its single-value form) at pos.
    HRESULT Put(VekISpecAttrKey* key, int pos, VekSpecAttrType type, VekSpecValue element);
    HRESULT ReadLink(VekISpecAttrKey* key, int pos, VekSpecAttrType type, VekBaseUnknown** value);
    HRESULT WriteLink(VekISpecAttrKey* key, int pos, VekSpecAttrType type, VekBaseUnknown* value);
    void OnBound() override;
    VekFeature* Feature() const { return feature_; }
    VekFeature* feature_ = nullptr;
    // The last key resolved here: a repeated read of the same attribute skips the key's table.
    VekISpecAttrKey* lastKey_ = nullptr;
    int lastSlot_ = -1;
    const VekSpecAttrDef* lastDef_ = nullptr;
};
