/*
 * Runs the functions of VekMoxAttrAccessToolbox through a table of cases against a small attribute
 * store held in memory. A row of kCases picks the function, the kind of feature and key, what is
 * stored beforehand and, where wanted, an answer the store is made to give. The test builds these,
 * makes one call and compares the result, the log, the out argument and what is still stored. The
 * toolbox reaches the store through the late type of a TestFeature, so the type name must be the
 * same in the registration and in the test. Keys and value serve every row, but feature and store
 * are made anew for each.
 */
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "VekISpecAttrAccess.h"
#include "VekLayoutClass.h"
#include "VekMoxAttrAccessToolbox.h"
#include "VekRegistrationRun.h"
#include "VekTestHost.h"

// A feature type whose attribute access is a small honest store that can be told to refuse: the host answers
// that the toolbox must pass on or swallow.
namespace {

// "This feature doesnt have the requested attribute", as the line keeps it: the message field holds 40 characters.
constexpr const char* NoSuchAttribute = "This feature doesnt have the requested a";
// Stands for "no answer forced". S_OK cannot do so because it is 0, an answer like the others, and
// no row may use this number as a real host answer.
constexpr HRESULT NoForcedAnswer = 0x7fffffff;

// A bare object whose late type decides which extensions it has. With "TreeTestAttrFeature" it
// gets the store registered below, and with "TreeTestNone" it stands for a feature without
// attribute access.
class TestFeature : public VekBaseObject {
public:
    // The type is looked up or declared by name at construction, and GetLookupType then answers
    // with it in place of the type of this C++ class.
    explicit TestFeature(const char* lateType) : type_(VekDeclareLateType(lateType)) {}
    const VekMetaClass* GetLookupType() const override { return type_; }

protected:
    // Protected, as in the other test objects, so that code outside the class can neither delete
    // one nor put one on the stack. They are held by counted handles instead.
    ~TestFeature() override = default;

private:
    const VekMetaClass* type_;
};

// A key that is no more than a name. GetId answers 0 for each key, so the store must tell keys
// apart by name.
class TestKey : public VekImplements<VekBaseObject, VekISpecAttrKey> {
public:
    explicit TestKey(const char* name) : name_(name) {}
    // Returns a reference to the member, valid only while the key lives. The store therefore
    // copies the text into a std::string before it keeps it.
    const VekString& GetName() override { return name_; }
    int GetId() override { return 0; }

protected:
    ~TestKey() override = default;

private:
    VekString name_;
};

// A feature value: only its identity matters here.
class TestSpecObject : public VekImplements<VekBaseObject, VekISpecObject> {
public:
    HRESULT Update(VekISpecObject_var) override { return E_NOTIMPL; }
    bool IsUpToDate(VekISpecObject_var) override { return true; }
    void SetUpToDate(bool) override {}
    HRESULT Build() override { return E_NOTIMPL; }
    void Remove(int) override {}
    VekISpecObject_var GetFather() override { return nullptr; }
    VekIContainer_var GetFeatContainer() override { return nullptr; }
    VekString GetType() override { return "TreeTestValue"; }
    bool IsAKindOfType(const char*) override { return false; }
    VekUnicodeString GetName() override { return "value"; }
    HRESULT SetName(const VekUnicodeString&) override { return E_NOTIMPL; }
    VekUnicodeString GetDisplayName() override { return "value"; }
    int GetTimeStamp() override { return 0; }
    HRESULT ListPointing(const char*, VekListValVekISpecObject_var&) override { return E_NOTIMPL; }

protected:
    ~TestSpecObject() override = default;
};

// The store behind the toolbox, an extension of TestFeature objects. HasAttribute decides which
// names exist, the three maps hold the values, and each implemented read, write or unset first
// looks for a forced answer. The members that answer E_NOTIMPL take no part in the forcing, so a
// toolbox function that came to use one would show up as a changed result.
class TestAttrAccess : public VekImplements<VekExtension, VekISpecAttrAccess> {
    VEK_DECLARE_CLASS(TestAttrAccess)
public:
    HRESULT forced = NoForcedAnswer;  // answered by the next typed call, which then changes nothing
    // One map for each kind of value, keyed by attribute name. A name can be in all three at once,
    // as it is after the test has stored a value. The maps of handles hold a reference to their
    // objects.
    std::map<std::string, int> integers;
    std::map<std::string, VekBaseUnknown_var> externals;
    std::map<std::string, VekISpecObject_var> features;

    VekISpecAttrKey* GetAttrKey(const char*) override { return nullptr; }
    // Answers from a fixed list of names and ignores both the maps and the forced answer. An
    // attribute can thus exist without a value ("not set"), and a forced answer is still waiting
    // when the typed call follows this question.
    bool HasAttribute(VekISpecAttrKey* key) override {
        const std::string name = key->GetName().str();
        return name == "AxisManager" || name == "AssocEntity" || name == "ReverseN";
    }
    bool TestAttributeValue(VekISpecAttrKey*) override { return false; }
    HRESULT GetType(VekISpecAttrKey*, VekSpecAttrType&) override { return E_NOTIMPL; }
    HRESULT IsList(VekISpecAttrKey*, bool&) override { return E_NOTIMPL; }
    HRESULT GetQuality(VekISpecAttrKey*, VekSpecAttrQuality&) override { return E_NOTIMPL; }
    HRESULT SetQuality(VekISpecAttrKey*, VekSpecAttrQuality) override { return E_NOTIMPL; }
    HRESULT ListAttrKeys(VekListValVekISpecAttrKey_var&, VekListOfInt&) override { return E_NOTIMPL; }

    // An unset integer gives S_FALSE and leaves the caller's value alone, unlike the two object
    // reads, which write null. A forced answer leaves it alone too, which is why the row with the
    // host failure still expects the 42 that was there before.
    HRESULT GetInteger(VekISpecAttrKey* key, int& value, int) override {
        if (Forced()) return Answer();
        auto it = integers.find(key->GetName().str());
        if (it == integers.end()) return S_FALSE;
        value = it->second;
        return S_OK;
    }
    HRESULT SetInteger(VekISpecAttrKey* key, int value, int) override {
        if (Forced()) return Answer();
        integers[key->GetName().str()] = value;
        return S_OK;
    }
    // A forced answer returns before the out pointer is written. The null that the rows expect
    // after a refusal must therefore come from the toolbox and not from here.
    HRESULT GetSpecObject(VekISpecAttrKey* key, VekISpecObject** value, int) override {
        if (Forced()) return Answer();
        auto it = features.find(key->GetName().str());
        *value = it == features.end() ? nullptr : VekISpecObject_var(it->second).Detach();
        // The copy of the handle was detached, so the caller now owns a reference of its own while
        // the map keeps its entry. Null goes with S_FALSE, which is a success code and not a
        // failure.
        return *value ? S_OK : S_FALSE;
    }
    HRESULT SetSpecObject(VekISpecAttrKey* key, VekISpecObject* value, int) override {
        if (Forced()) return Answer();
        features[key->GetName().str()] = value;
        return S_OK;
    }
    HRESULT GetExternalObject(VekISpecAttrKey* key, VekBaseUnknown** value, int) override {
        if (Forced()) return Answer();
        auto it = externals.find(key->GetName().str());
        *value = it == externals.end() ? nullptr : VekBaseUnknown_var(it->second).Detach();
        return *value ? S_OK : S_FALSE;
    }
    // Stores the pointer in a counted handle under the name, replacing an earlier value. When an
    // answer is forced the map stays as it was, and the row "host refuses" relies on that to find
    // nothing stored afterwards.
    HRESULT SetExternalObject(VekISpecAttrKey* key, VekBaseUnknown* value, int) override {
        if (Forced()) return Answer();
        externals[key->GetName().str()] = value;
        return S_OK;
    }
    // Erases the name from all three maps, since the test fills all three and later counts the
    // entries left in them together. Erasing a name that is not there does nothing and still gives
    // S_OK.
    HRESULT UnsetAttributeValue(VekISpecAttrKey* key) override {
        if (Forced()) return Answer();
        const std::string name = key->GetName().str();
        integers.erase(name);
        externals.erase(name);
        features.erase(name);
        return S_OK;
    }

    // The typed calls from here on have no storage behind them. They only make the class concrete.
    HRESULT GetBoolean(VekISpecAttrKey*, bool&, int) override { return E_NOTIMPL; }
    HRESULT SetBoolean(VekISpecAttrKey*, bool, int) override { return E_NOTIMPL; }
    HRESULT GetDouble(VekISpecAttrKey*, double&, int) override { return E_NOTIMPL; }
    HRESULT SetDouble(VekISpecAttrKey*, double, int) override { return E_NOTIMPL; }
    HRESULT GetString(VekISpecAttrKey*, VekUnicodeString&, int) override { return E_NOTIMPL; }
    HRESULT SetString(VekISpecAttrKey*, const VekUnicodeString&, int) override { return E_NOTIMPL; }
    HRESULT GetBRepLink(VekISpecAttrKey*, VekBaseUnknown**, int) override { return E_NOTIMPL; }
    HRESULT SetBRepLink(VekISpecAttrKey*, VekBaseUnknown*, int) override { return E_NOTIMPL; }
    HRESULT GetListOfIntegers(VekISpecAttrKey*, VekListOfInt&) override { return E_NOTIMPL; }
    HRESULT AddSpecObject(VekISpecAttrKey*, VekISpecObject*) override { return E_NOTIMPL; }
    HRESULT SetListOfIntegers(VekISpecAttrKey*, const VekListOfInt&) override { return E_NOTIMPL; }
    HRESULT GetListOfDoubles(VekISpecAttrKey*, VekListOfDouble&) override { return E_NOTIMPL; }
    HRESULT SetListOfDoubles(VekISpecAttrKey*, const VekListOfDouble&) override { return E_NOTIMPL; }
    HRESULT GetListOfSpecObjects(VekISpecAttrKey*, VekListValVekISpecObject_var&) override { return E_NOTIMPL; }
    HRESULT GetListSize(VekISpecAttrKey*, int&) override { return E_NOTIMPL; }
    HRESULT RemoveValue(VekISpecAttrKey*, int) override { return E_NOTIMPL; }
    HRESULT RemoveAll(VekISpecAttrKey*) override { return E_NOTIMPL; }

private:
    bool Forced() const { return forced != NoForcedAnswer; }
    // Hands out the forced answer and resets it in one step, so it serves exactly one call. The
    // reset is also the proof that the toolbox got as far as the store: the test checks at the end
    // that nothing forced is left.
    HRESULT Answer() { return std::exchange(forced, NoForcedAnswer); }
};
// Ties the extension to the late type named here. The test makes its feature with the same text,
// and if the two differ the query for VekISpecAttrAccess finds no TestAttrAccess and the ASSERT_NE
// on the store fails.
VEK_DEFINE_CLASS_ON(TestAttrAccess, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekTest",
                    "TreeTestAttrFeature")

const VekRegistrationRun attrRows({VEK_ROW_DIRECT(TestAttrAccess, VekISpecAttrAccess)});

// The values a row is built from. Each Fn has one branch in the switch of the test, so a new
// function needs a branch there as well as its rows.
enum class Fn { GetExternal, GetInteger, GetSpec, SetExternal, SetInteger, SetSpec, Unset };
enum class FeatureArg { Null, WithoutAccess, WithAccess };
enum class KeyArg { Null, Declared, Undeclared };
// What the out argument (or value argument) is before the call, and what it must be after.
enum class Out { NullPointer, Untouched, Null, Object, Seven };

// One call and all that is expected of it. The fields up to hostAnswer set the scene and those
// from expected on are compared. For a function without a pointer argument (GetInteger,
// SetInteger, Unset) valueGiven has no effect, and storedAfter is compared only when the feature
// has a store.
struct Case {
    const char* what;
    Fn fn;
    FeatureArg feature;
    KeyArg key;
    bool valueGiven;     // the out pointer or value argument is non-null
    bool stored;         // the attribute holds a value before the call
    HRESULT hostAnswer;  // NoForcedAnswer: the store answers for itself
    HRESULT expected;
    // When set, the log must hold exactly one line, with this check and this message. An empty
    // text is therefore not the same as null: it still demands a line.
    const char* check;  // null: nothing logged
    const char* message;
    Out out;
    bool storedAfter;
};

// Read "get external: host denies access" as an example. The store holds a value and is told to
// answer E_ACCESSDENIED; the toolbox passes that on, logs one line, sets the out to null, and the
// value is still stored. With E_FAIL instead, the next row but one expects S_OK, a null out and no
// line. Reads of an integer also swallow E_INVALIDARG, while the integer, feature and unset writes
// pass a refusal on without logging it.
const Case kCases[] = {
    // Argument checks and the missing attribute access.
    {"get external: null feature", Fn::GetExternal, FeatureArg::Null, KeyArg::Declared, true, false, NoForcedAnswer,
     E_UNEXPECTED, "ON POINTER ", "", Out::Untouched, false},
    {"get external: null key", Fn::GetExternal, FeatureArg::WithAccess, KeyArg::Null, true, false, NoForcedAnswer,
     E_UNEXPECTED, "ON POINTER ", "", Out::Untouched, false},
    {"get external: null out", Fn::GetExternal, FeatureArg::WithAccess, KeyArg::Declared, false, false, NoForcedAnswer,
     E_UNEXPECTED, "ON POINTER ", "", Out::NullPointer, false},
    {"get external: no attribute access", Fn::GetExternal, FeatureArg::WithoutAccess, KeyArg::Declared, true, false,
     NoForcedAnswer, E_UNEXPECTED, "ON POINTER ", "NULL handler", Out::Untouched, false},
    {"get external: missing attribute resets the out", Fn::GetExternal, FeatureArg::WithAccess, KeyArg::Undeclared,
     true, false, NoForcedAnswer, E_FAIL, "", NoSuchAttribute, Out::Null, false},
    {"get external: not set", Fn::GetExternal, FeatureArg::WithAccess, KeyArg::Declared, true, false, NoForcedAnswer,
     S_OK, nullptr, nullptr, Out::Null, false},
    {"get external: set", Fn::GetExternal, FeatureArg::WithAccess, KeyArg::Declared, true, true, NoForcedAnswer, S_OK,
     nullptr, nullptr, Out::Object, true},
    {"get external: host denies access", Fn::GetExternal, FeatureArg::WithAccess, KeyArg::Declared, true, true,
     E_ACCESSDENIED, E_ACCESSDENIED, "", NoSuchAttribute, Out::Null, true},
    {"get external: host refuses the argument", Fn::GetExternal, FeatureArg::WithAccess, KeyArg::Declared, true, true,
     E_INVALIDARG, E_INVALIDARG, "", NoSuchAttribute, Out::Null, true},
    {"get external: other host failure", Fn::GetExternal, FeatureArg::WithAccess, KeyArg::Declared, true, true, E_FAIL,
     S_OK, nullptr, nullptr, Out::Null, true},
    {"get integer: null feature", Fn::GetInteger, FeatureArg::Null, KeyArg::Declared, true, false, NoForcedAnswer,
     E_UNEXPECTED, "ON POINTER ", "", Out::Untouched, false},
    {"get integer: missing attribute", Fn::GetInteger, FeatureArg::WithAccess, KeyArg::Undeclared, true, false,
     NoForcedAnswer, E_FAIL, "", NoSuchAttribute, Out::Untouched, false},
    {"get integer: set", Fn::GetInteger, FeatureArg::WithAccess, KeyArg::Declared, true, true, NoForcedAnswer, S_OK,
     nullptr, nullptr, Out::Seven, true},
    {"get integer: host failure", Fn::GetInteger, FeatureArg::WithAccess, KeyArg::Declared, true, true, E_INVALIDARG,
     S_OK, nullptr, nullptr, Out::Untouched, true},
    {"get feature: null out", Fn::GetSpec, FeatureArg::WithAccess, KeyArg::Declared, false, true, NoForcedAnswer,
     E_UNEXPECTED, "ON POINTER ", "", Out::NullPointer, true},
    {"get feature: no attribute access", Fn::GetSpec, FeatureArg::WithoutAccess, KeyArg::Declared, true, false,
     NoForcedAnswer, E_UNEXPECTED, "ON POINTER ", "NULL handler", Out::Untouched, false},
    {"get feature: set", Fn::GetSpec, FeatureArg::WithAccess, KeyArg::Declared, true, true, NoForcedAnswer, S_OK,
     nullptr, nullptr, Out::Object, true},
    {"get feature: not set", Fn::GetSpec, FeatureArg::WithAccess, KeyArg::Declared, true, false, NoForcedAnswer, S_OK,
     nullptr, nullptr, Out::Null, false},
    {"set external: null key", Fn::SetExternal, FeatureArg::WithAccess, KeyArg::Null, true, false, NoForcedAnswer,
     E_UNEXPECTED, "ON POINTER ", "", Out::Untouched, false},
    {"set external: null object", Fn::SetExternal, FeatureArg::WithAccess, KeyArg::Declared, false, false,
     NoForcedAnswer, E_UNEXPECTED, "ON POINTER ", "NULL handler", Out::Untouched, false},
    {"set external: null feature", Fn::SetExternal, FeatureArg::Null, KeyArg::Declared, true, false, NoForcedAnswer,
     E_UNEXPECTED, "ON POINTER ", "NULL handler", Out::Untouched, false},
    {"set external: written", Fn::SetExternal, FeatureArg::WithAccess, KeyArg::Declared, true, false, NoForcedAnswer,
     S_OK, nullptr, nullptr, Out::Untouched, true},
    {"set external: host refuses", Fn::SetExternal, FeatureArg::WithAccess, KeyArg::Declared, true, false,
     E_ACCESSDENIED, E_ACCESSDENIED, "", NoSuchAttribute, Out::Untouched, false},
    {"set integer: written", Fn::SetInteger, FeatureArg::WithAccess, KeyArg::Declared, true, false, NoForcedAnswer,
     S_OK, nullptr, nullptr, Out::Untouched, true},
    {"set integer: missing attribute", Fn::SetInteger, FeatureArg::WithAccess, KeyArg::Undeclared, true, false,
     NoForcedAnswer, E_FAIL, "", NoSuchAttribute, Out::Untouched, false},
    {"set integer: host refusal is passed on", Fn::SetInteger, FeatureArg::WithAccess, KeyArg::Declared, true, false,
     E_INVALIDARG, E_INVALIDARG, nullptr, nullptr, Out::Untouched, false},
    {"set feature: null value", Fn::SetSpec, FeatureArg::WithAccess, KeyArg::Declared, false, false, NoForcedAnswer,
     E_UNEXPECTED, "ON POINTER ", "", Out::Untouched, false},
    {"set feature: written", Fn::SetSpec, FeatureArg::WithAccess, KeyArg::Declared, true, false, NoForcedAnswer, S_OK,
     nullptr, nullptr, Out::Untouched, true},
    {"set feature: host refusal is passed on", Fn::SetSpec, FeatureArg::WithAccess, KeyArg::Declared, true, false,
     E_INVALIDARG, E_INVALIDARG, nullptr, nullptr, Out::Untouched, false},
    {"unset: cleared", Fn::Unset, FeatureArg::WithAccess, KeyArg::Declared, true, true, NoForcedAnswer, S_OK, nullptr,
     nullptr, Out::Untouched, false},
    {"unset: null key", Fn::Unset, FeatureArg::WithAccess, KeyArg::Null, true, true, NoForcedAnswer, E_UNEXPECTED,
     "ON POINTER ", "", Out::Untouched, true},
    {"unset: host refusal is passed on", Fn::Unset, FeatureArg::WithAccess, KeyArg::Declared, true, true,
     E_ACCESSDENIED, E_ACCESSDENIED, nullptr, nullptr, Out::Untouched, true},
};

}  // namespace

// Makes one toolbox call for each row. SCOPED_TRACE adds the row's text to a failure, which is the
// only way to tell which row broke, as all share the same checks.
TEST(VekMoxAttrAccessToolbox, ChecksAndResultsOfEveryFunction) {
    // The first name is one that HasAttribute accepts and the second is one that it refuses.
    // Values are stored under "AxisManager" only, so the preparation and the final count must use
    // the same name as this key.
    const VekISpecAttrKey_var declared = VekISpecAttrKey_var::Adopt(new TestKey("AxisManager"));
    const VekISpecAttrKey_var undeclared = VekISpecAttrKey_var::Adopt(new TestKey("ViewType"));
    const VekISpecObject_var value = VekISpecObject_var::Adopt(new TestSpecObject());
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.what);
        VekBaseUnknown_var feature;
        TestAttrAccess* store = nullptr;
        // For FeatureArg::Null neither branch runs, so the handle stays empty and the toolbox is
        // given a null feature. The store pointer is set only in the branch with access, and later
        // serves as the test for having a store at all.
        if (c.feature == FeatureArg::WithoutAccess)
            feature = VekBaseUnknown_var::Adopt(new TestFeature("TreeTestNone"));
        if (c.feature == FeatureArg::WithAccess) {
            feature = VekBaseUnknown_var::Adopt(new TestFeature("TreeTestAttrFeature"));
            // The cast holds because the extension registered for this late type is a
            // TestAttrAccess. The handle used for the query is gone after this statement, so the
            // plain pointer relies on the feature, held for the whole pass, to keep its extension.
            store = static_cast<TestAttrAccess*>(VekISpecAttrAccess_var(feature).get());
            ASSERT_NE(store, nullptr);
            // Fills the maps directly and not through the setters, so the preparation does not
            // depend on the forced answer. All three get an entry, so the same flag serves
            // whichever function the row calls.
            if (c.stored) {
                store->integers["AxisManager"] = 7;
                store->externals["AxisManager"] = value.get();
                store->features["AxisManager"] = value;
            }
            store->forced = c.hostAnswer;
        }
        VekISpecAttrKey* key = c.key == KeyArg::Null       ? nullptr
                               : c.key == KeyArg::Declared ? declared.get()
                                                           : undeclared.get();
        // A sentinel that no answer of the toolbox may leave by accident.
        VekBaseUnknown* sentinel = reinterpret_cast<VekBaseUnknown*>(std::uintptr_t{0x10});
        // The outs start with values that differ from any expected result: the sentinel is neither
        // null nor a real object, and 42 is not the 7 that is stored. "Left alone" and "set to
        // null" can so be told apart. The sentinel is only compared, never followed.
        VekBaseUnknown* externalOut = sentinel;
        VekISpecObject* featureOut = reinterpret_cast<VekISpecObject*>(sentinel);
        int integerOut = 42;
        // Cleared last, after the objects are made, so that the records counted below come from
        // the one call under test.
        VekTestHost::Log().Clear();

        HRESULT result = S_OK;
        switch (c.fn) {
            case Fn::GetExternal:
                result = VekMoxAttrAccessToolbox::GetExternalObject(feature.get(), key,
                                                                    c.valueGiven ? &externalOut : nullptr);
                break;
            // The integer goes in by reference, so there is no null out to try here and valueGiven
            // is not looked at.
            case Fn::GetInteger: result = VekMoxAttrAccessToolbox::GetInteger(feature.get(), key, integerOut); break;
            case Fn::GetSpec:
                result =
                    VekMoxAttrAccessToolbox::GetSpecObject(feature.get(), key, c.valueGiven ? &featureOut : nullptr);
                break;
            case Fn::SetExternal:
                result = VekMoxAttrAccessToolbox::SetExternalObject(feature.get(), key,
                                                                    c.valueGiven ? value.get() : nullptr);
                break;
            case Fn::SetInteger: result = VekMoxAttrAccessToolbox::SetInteger(feature.get(), key, 7); break;
            case Fn::SetSpec:
                result =
                    VekMoxAttrAccessToolbox::SetSpecObject(feature.get(), key, c.valueGiven ? value.get() : nullptr);
                break;
            case Fn::Unset: result = VekMoxAttrAccessToolbox::UnsetAttribute(feature.get(), key); break;
        }

        EXPECT_EQ(result, c.expected);
        // Without an expected line the log must be empty. Otherwise both the matching line and the
        // total are counted, so a second line of another kind fails the row too.
        if (c.check == nullptr) {
            EXPECT_TRUE(VekTestHost::Log().Records().empty());
        } else {
            EXPECT_EQ(VekTestHost::Log().Count(c.check, c.message), 1);
            EXPECT_EQ(VekTestHost::Log().Records().size(), 1u);
        }
        // Out values: the external and feature reads hand out a reference, taken back here.
        VekBaseUnknown_var gotExternal = externalOut != sentinel ? VekBaseUnknown_var::Adopt(externalOut) : nullptr;
        // An out that still holds the sentinel is not adopted, because the handle would release it
        // at the end of the pass as if it were an object. A null out gives an empty handle.
        VekISpecObject_var gotFeature =
            featureOut != reinterpret_cast<VekISpecObject*>(sentinel) ? VekISpecObject_var::Adopt(featureOut) : nullptr;
        const bool isExternal = c.fn == Fn::GetExternal;
        const bool isFeature = c.fn == Fn::GetSpec;
        // NullPointer and Untouched share their checks: a call given no out pointer cannot change
        // the locals either. All three locals are compared, including those that the row's
        // function never received.
        switch (c.out) {
            case Out::NullPointer:
            case Out::Untouched:
                EXPECT_EQ(externalOut, sentinel);
                EXPECT_EQ(featureOut, reinterpret_cast<VekISpecObject*>(sentinel));
                EXPECT_EQ(integerOut, 42);
                break;
            case Out::Null:
                if (isExternal) {
                    EXPECT_EQ(externalOut, nullptr);
                }
                if (isFeature) {
                    EXPECT_EQ(featureOut, nullptr);
                }
                break;
            case Out::Object:
                if (isExternal) {
                    // Compares identity through VekIsEqual and not by pointer, as the value was
                    // stored and read back through different interface types.
                    EXPECT_TRUE(VekIsEqual(gotExternal.get(), value.get()));
                }
                if (isFeature) {
                    EXPECT_TRUE(VekIsEqual(gotFeature.get(), value.get()));
                }
                break;
            case Out::Seven: EXPECT_EQ(integerOut, 7); break;
        }
        if (store != nullptr) {
            // The additions bind tighter than the comparison, so this asks whether any of the
            // three maps has the name. After a write the sum is 1, as only one map was filled;
            // after the preparation alone it is 3.
            const bool stored = store->integers.count("AxisManager") + store->externals.count("AxisManager") +
                                    store->features.count("AxisManager") >
                                0;
            EXPECT_EQ(stored, c.storedAfter);
            EXPECT_EQ(store->forced, NoForcedAnswer) << "the host was not asked";
        }
    }
}
