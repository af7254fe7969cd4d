#include "VekProfileTestTypes.h"

#include <gtest/gtest.h>

#include "VekClass.h"
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekFromUnknown.h"
#include "VekIMoxProfileAccess.h"
#include "VekIMoxProfileGeoms.h"
#include "VekIMoxSubsetManagerAccess.h"
#include "VekISpecAttrAccess.h"
#include "VekOsmSUHandler.h"
#include "VekSpecAttrAccessExt.h"
#include "VekSpecCatalog.h"

namespace profile_test {
namespace {

const char* const TestCatalog = R"(# Test types over the layout's subsets, managers and profiles.
type SpySubsetMox : SubsetMox
type NoAccessSubsetMox : SubsetMox
type ProbeSubsetMox : SubsetMox
type NoAccessManagerMox : SubsetManagerMox
type SpyManagerMox : SubsetManagerMox
type NoAttrManagerMox : SubsetManagerMox
type BareProfileMox : ProfileMox
startup SpySubsetMox SpySubsetMox
startup NoAccessSubsetMox NoAccessSubsetMox
startup ProbeSubsetMox ProbeSubsetMox
startup NoAccessManagerMox NoAccessManagerMox
startup SpyManagerMox SpyManagerMox
startup NoAttrManagerMox NoAttrManagerMox
startup BareProfileMox BareProfileMox
)";
constexpr const char* TestCatalogName = "VekProfileTest.feat";

// Forwards to the platform's access of the same feature, except what the test chose.
inline constexpr VekIID CLSID_SpyAccess = VekIID::Parse("{66F3C60B-AADB-47F0-966F-811D475C68C3}");

class SpyAccess : public VekImplements<VekExtension, VekISpecAttrAccess> {
    VEK_DECLARE_CLASS(SpyAccess)
    VEK_DECLARE_FROM_UNKNOWN(SpyAccess)
public:
    SpyAccessState state;

    VekISpecAttrKey* GetAttrKey(const char* name) override {
        return state.hideAttributes ? nullptr : Inner()->GetAttrKey(name);
    }
    bool HasAttribute(VekISpecAttrKey* key) override { return !state.hideAttributes && Inner()->HasAttribute(key); }
    HRESULT SetQuality(VekISpecAttrKey* key, VekSpecAttrQuality quality) override {
        state.writes.push_back("quality " + key->GetName().str() + " " + std::to_string(static_cast<int>(quality)));
        return state.failQuality ? E_FAIL : Inner()->SetQuality(key, quality);
    }
    HRESULT SetBoolean(VekISpecAttrKey* key, bool value, int pos) override {
        state.writes.push_back("boolean " + key->GetName().str() + " " + (value ? "1" : "0"));
        return state.failValue ? E_FAIL : Inner()->SetBoolean(key, value, pos);
    }
    bool TestAttributeValue(VekISpecAttrKey* key) override { return Inner()->TestAttributeValue(key); }
    HRESULT GetType(VekISpecAttrKey* key, VekSpecAttrType& type) override { return Inner()->GetType(key, type); }
    HRESULT IsList(VekISpecAttrKey* key, bool& isList) override { return Inner()->IsList(key, isList); }
    HRESULT GetQuality(VekISpecAttrKey* key, VekSpecAttrQuality& quality) override {
        return Inner()->GetQuality(key, quality);
    }
    HRESULT ListAttrKeys(VekListValVekISpecAttrKey_var& keys, VekListOfInt& codes) override {
        return Inner()->ListAttrKeys(keys, codes);
    }
    HRESULT GetInteger(VekISpecAttrKey* key, int& value, int pos) override {
        return Inner()->GetInteger(key, value, pos);
    }
    HRESULT SetInteger(VekISpecAttrKey* key, int value, int pos) override {
        return Inner()->SetInteger(key, value, pos);
    }
    HRESULT GetBoolean(VekISpecAttrKey* key, bool& value, int pos) override {
        return Inner()->GetBoolean(key, value, pos);
    }
    HRESULT GetDouble(VekISpecAttrKey* key, double& value, int pos) override {
        return Inner()->GetDouble(key, value, pos);
    }
    HRESULT SetDouble(VekISpecAttrKey* key, double value, int pos) override {
        return Inner()->SetDouble(key, value, pos);
    }
    HRESULT GetString(VekISpecAttrKey* key, VekUnicodeString& value, int pos) override {
        return Inner()->GetString(key, value, pos);
    }
    HRESULT SetString(VekISpecAttrKey* key, const VekUnicodeString& value, int pos) override {
        return Inner()->SetString(key, value, pos);
    }
    HRESULT GetSpecObject(VekISpecAttrKey* key, VekISpecObject** value, int pos) override {
        return Inner()->GetSpecObject(key, value, pos);
    }
    HRESULT SetSpecObject(VekISpecAttrKey* key, VekISpecObject* value, int pos) override {
        return Inner()->SetSpecObject(key, value, pos);
    }
    HRESULT GetExternalObject(VekISpecAttrKey* key, VekBaseUnknown** value, int pos) override {
        return Inner()->GetExternalObject(key, value, pos);
    }
    HRESULT SetExternalObject(VekISpecAttrKey* key, VekBaseUnknown* value, int pos) override {
        return Inner()->SetExternalObject(key, value, pos);
    }
    HRESULT GetBRepLink(VekISpecAttrKey* key, VekBaseUnknown** value, int pos) override {
        return Inner()->GetBRepLink(key, value, pos);
    }
    HRESULT SetBRepLink(VekISpecAttrKey* key, VekBaseUnknown* value, int pos) override {
        return Inner()->SetBRepLink(key, value, pos);
    }
    HRESULT GetListOfIntegers(VekISpecAttrKey* key, VekListOfInt& values) override {
        return Inner()->GetListOfIntegers(key, values);
    }
    HRESULT SetListOfIntegers(VekISpecAttrKey* key, const VekListOfInt& values) override {
        return Inner()->SetListOfIntegers(key, values);
    }
    HRESULT GetListOfDoubles(VekISpecAttrKey* key, VekListOfDouble& values) override {
        return Inner()->GetListOfDoubles(key, values);
    }
    HRESULT SetListOfDoubles(VekISpecAttrKey* key, const VekListOfDouble& values) override {
        return Inner()->SetListOfDoubles(key, values);
    }
    HRESULT GetListOfSpecObjects(VekISpecAttrKey* key, VekListValVekISpecObject_var& values) override {
        return Inner()->GetListOfSpecObjects(key, values);
    }
    HRESULT GetListSize(VekISpecAttrKey* key, int& size) override { return Inner()->GetListSize(key, size); }
    HRESULT AddSpecObject(VekISpecAttrKey* key, VekISpecObject* value) override {
        return Inner()->AddSpecObject(key, value);
    }
    HRESULT RemoveValue(VekISpecAttrKey* key, int pos) override { return Inner()->RemoveValue(key, pos); }
    HRESULT RemoveAll(VekISpecAttrKey* key) override { return Inner()->RemoveAll(key); }
    HRESULT UnsetAttributeValue(VekISpecAttrKey* key) override { return Inner()->UnsetAttributeValue(key); }

private:
    // The platform's access, bound to the same feature; held without a reference (the feature owns it).
    VekISpecAttrAccess* Inner() {
        if (inner_ == nullptr) {
            VekDictEntry entry;
            entry.classMeta = VekSpecAttrAccessExt::MetaObject();
            entry.interfaceMeta = VekISpecAttrAccess::MetaObject();
            inner_ = static_cast<VekISpecAttrAccess*>(
                VekCreateExtension<VekSpecAttrAccessExt>(GetOwner(), entry, IID_VekISpecAttrAccess));
            if (inner_ != nullptr) inner_->Release();
        }
        return inner_;
    }
    VekISpecAttrAccess* inner_ = nullptr;
};
VEK_DEFINE_CLASS(SpyAccess, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "SpySubsetMox", "VekTests")

VEK_DEFINE_FROM_UNKNOWN(SpyAccess, VekImplements, VekISpecAttrAccess)
// Records the evaluation modes; the other operations are not what these tests use.
inline constexpr VekIID CLSID_ProbeGeoms = VekIID::Parse("{AB46AC9F-7479-4C1B-AA94-D8B74170041E}");

class ProbeGeoms : public VekImplements<VekExtension, VekIMoxProfileGeoms> {
    VEK_DECLARE_CLASS(ProbeGeoms)
    VEK_DECLARE_FROM_UNKNOWN(ProbeGeoms)
public:
    std::vector<int> modes;
    HRESULT GetInputGeoms(VekListValVekBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT SetInputGeoms(VekListValVekBaseUnknown_var&, int) override { return E_NOTIMPL; }
    HRESULT GetEvaluationMode(int&) override { return E_NOTIMPL; }
    HRESULT SetEvaluationMode(int) override { return E_NOTIMPL; }
    HRESULT GetOutputGeoms(VekListValVekBaseUnknown_var&) override { return E_NOTIMPL; }
    HRESULT Evaluate(VekListValVekBaseUnknown_var&, int&, int&, unsigned char&, unsigned char&, unsigned char&,
                     unsigned char&, unsigned char&, unsigned char&, unsigned char&, int evaluationMode) override {
        modes.push_back(evaluationMode);
        return S_OK;
    }
};
VEK_DEFINE_CLASS(ProbeGeoms, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "ProbeSubsetMox", "VekTests")

VEK_DEFINE_FROM_UNKNOWN(ProbeGeoms, VekImplements, VekIMoxProfileGeoms)
// Classes that only mark an interface as refused on their type.
class NoSubsetAccess : public VekExtension {
    VEK_DECLARE_CLASS(NoSubsetAccess)
};
VEK_DEFINE_CLASS(NoSubsetAccess, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "NoAccessSubsetMox",
                 "VekTests")
class NoManagerAttrAccess : public VekExtension {
    VEK_DECLARE_CLASS(NoManagerAttrAccess)
};
VEK_DEFINE_CLASS(NoManagerAttrAccess, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 "NoAttrManagerMox", "VekTests")
class NoManagerAccess : public VekExtension {
    VEK_DECLARE_CLASS(NoManagerAccess)
};
VEK_DEFINE_CLASS(NoManagerAccess, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(),
                 "NoAccessManagerMox", "VekTests")
class NoProfileAccess : public VekExtension {
    VEK_DECLARE_CLASS(NoProfileAccess)
};
VEK_DEFINE_CLASS(NoProfileAccess, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "BareProfileMox",
                 "VekTests")

}  // namespace

void RegisterTestTypes() {
    static bool done = false;
    if (done) return;
    // The layout catalog declares the types these derive from.
    ASSERT_NE(VekSpecCatalog::Load("Pellwise.feat"), nullptr) << VekSpecCatalog::LastError();
    ASSERT_NE(VekSpecCatalog::LoadText(TestCatalogName, TestCatalog), nullptr) << VekSpecCatalog::LastError();
    // The spy access serves a manager type too.
    const_cast<VekMetaClass*>(SpyAccess::MetaObject())->SetExtensionOf(VekDeclareLateType("SpyManagerMox"));
    static const VekFillDictionary rows[] = {
        {SpyAccess::MetaObject(), VekISpecAttrAccess::MetaObject(), &VekCreateExtension<SpyAccess>, nullptr, 1},
        {ProbeGeoms::MetaObject(), VekIMoxProfileGeoms::MetaObject(), &VekCreateExtension<ProbeGeoms>, nullptr, 1},
        {NoSubsetAccess::MetaObject(), VekISpecAttrAccess::MetaObject(), &VekCreateNothing, nullptr, 1},
        {NoManagerAttrAccess::MetaObject(), VekISpecAttrAccess::MetaObject(), &VekCreateNothing, nullptr, 1},
        {NoManagerAccess::MetaObject(), VekIMoxSubsetManagerAccess::MetaObject(), &VekCreateNothing, nullptr, 1},
        {NoProfileAccess::MetaObject(), VekIMoxProfileAccess::MetaObject(), &VekCreateNothing, nullptr, 1},
    };
    for (const VekFillDictionary& row : rows) ASSERT_EQ(row.Result(), S_OK);
    done = true;
}

VekISpecObject_var MakeTestFeature(const char* startUp, VekBaseUnknown* where) {
    VekOsmSUHandler handler(startUp, "", TestCatalogName);
    VekISpecObject_var made;
    EXPECT_EQ(handler.Instanciate(made, where, ""), S_OK) << startUp;
    return made;
}

SpyAccessState* SpyOf(VekBaseUnknown* subset) {
    SpyAccess* spy = SpyAccess::FromUnknown(subset);
    return spy ? &spy->state : nullptr;
}

std::vector<int>* ProbeOf(VekBaseUnknown* subset) {
    ProbeGeoms* probe = ProbeGeoms::FromUnknown(subset);
    return probe ? &probe->modes : nullptr;
}

}  // namespace profile_test
