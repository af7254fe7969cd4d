// The knowledge instance of drafting elements: the type it publishes and supports, its values as the feature's
// attributes (recorded for undo), its owner and path, and its listeners and advise calls.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "VekDictionary.h"
#include "VekDrwInstanceAdapt.h"
#include "VekIDescendants.h"
#include "VekIInstance.h"
#include "VekIInstanceAttributes.h"
#include "VekIInstanceListener.h"
#include "VekTestPart.h"

namespace {

// One attribute for each kind of single value that the value test writes, plus a list, which
// GetValue answers with E_NOTIMPL.
const char* const TestCatalog = R"(type TstKnown
  attr Count integer
  attr Shown boolean
  attr Length double
  attr Label string
  attr Other feature reference
  attr Values list double
startup TstKnown TstKnown
)";

// Supplies only the two names; the rest of the behaviour under test is that of
// VekDrwInstanceAdapt. "TstType" differs from the catalog type "TstKnown" on purpose of the
// checks, which need to tell the published type from the feature's type.
class TstInstance : public VekDrwInstanceAdapt {
    VEK_DECLARE_CLASS(TstInstance)
public:
    VekUnicodeString GetTypeName() override { return "TstType"; }
    VekUnicodeString GetPackageName() override { return "TstPackage"; }
};
// Ties the extension to the catalog type "TstKnown", so the features made in SetUp answer the
// instance interfaces.
VEK_DEFINE_CLASS(TstInstance, VekMetaClass::KindDataExtension, VekBaseUnknown::MetaObject(), "TstKnown", "VekTest")

// Records what it is told, as "<event> <detail>".
class TstListener : public VekImplements<VekBaseObject, VekIInstanceListener> {
public:
    const VekMetaClass* GetMetaObject() const override { return VekBaseObject::MetaObject(); }
    void OnInstanceEvent(VekBaseUnknown* instance, VekInstanceEvent event, const VekUnicodeString& detail) override {
        // The space is written even when the detail is empty, so an event without detail is heard
        // as "4 " with a trailing space.
        heard.push_back(std::to_string(static_cast<int>(event)) + " " + detail.str());
        // Keeps the implementation object, not the interface pointer, so that it can be compared
        // with the feature's own GetImpl(). It is a plain pointer and holds no reference.
        from = instance ? instance->GetImpl() : nullptr;
    }
    std::vector<std::string> heard;
    VekBaseUnknown* from = nullptr;
};

// Each test gets two features of the same type, "father" and "known", with the second placed under
// the first, and the instance interface of the second.
class DrwInstanceAdaptTest : public ::testing::Test, public VekTestPart {
protected:
    static void SetUpTestSuite() {
        ASSERT_NE(LoadCatalog("TstKnown.feat", TestCatalog), nullptr);
        for (const VekMetaClass* itf : {VekIInstance::MetaObject(), VekIInstanceAttributes::MetaObject()}) {
            // Static, so the one vector serves both passes of the loop and the registration
            // objects live until the program ends, not just until the end of a pass.
            static std::vector<std::unique_ptr<VekFillDictionary>> rows;
            rows.push_back(std::make_unique<VekFillDictionary>(
                TstInstance::MetaObject(), itf, &VekCreateExtension<TstInstance>, nullptr, 1, VekBinding::TieLinked));
            ASSERT_EQ(rows.back()->Result(), S_OK);
        }
    }
    void SetUp() override {
        father_ = Make("TstKnown", "TstKnown.feat", PartContainer(), "father");
        feature_ = Make("TstKnown", "TstKnown.feat", PartContainer(), "known");
        ASSERT_TRUE(father_ && feature_);
        // The owner and the path "/father/known" both come from this placement, so it has to
        // succeed before a test runs.
        ASSERT_EQ(VekIDescendants_var(father_)->Append(feature_.get()), S_OK);
        // The assignment asks the feature for its instance interface. The variable stays null if
        // the extension was not registered, which the next check catches.
        instance_ = feature_;
        ASSERT_TRUE(instance_);
        ClearLog();
    }
    VekISpecObject_var father_, feature_;
    VekIInstance_var instance_;
};

TEST_F(DrwInstanceAdaptTest, PublishesItsTypeAndSupportsItAndTheFeaturesType) {
    VekUnicodeString name, package;
    EXPECT_EQ(instance_->Type(name, package), S_OK);
    EXPECT_EQ(name, "TstType");
    EXPECT_EQ(package, "TstPackage");
    VekListVal<VekUnicodeString> types;
    EXPECT_EQ(instance_->ListSupportedTypes(types), S_OK);
    // The order counts: the published type comes first, then the type of the feature.
    EXPECT_EQ(types, (VekListVal<VekUnicodeString>{"TstType", "TstKnown"}));
    EXPECT_TRUE(instance_->IsSupporting("TstType"));
    EXPECT_TRUE(instance_->IsSupporting("TstKnown"));
    EXPECT_FALSE(instance_->IsSupporting("Other"));
    // Both interfaces are one object, named as the feature and placed under its father.
    VekIInstanceAttributes_var attributes(feature_);
    EXPECT_EQ(static_cast<VekBaseUnknown*>(attributes.get())->GetImpl(), feature_->GetImpl());
    VekBaseUnknown_var owner;
    EXPECT_EQ(attributes->GetOwner(owner), S_OK);
    EXPECT_EQ(owner->GetImpl(), father_->GetImpl());
    VekBaseUnknown_var none;
    // The father was not placed under another feature, so it has no owner to give: the answer is
    // S_FALSE and the variable stays null.
    EXPECT_EQ(VekIInstance_var(father_)->GetOwner(none), S_FALSE);
    EXPECT_FALSE(none);
    // The name and the path are asked of the class itself. The downcast holds because TstInstance
    // is the class registered for VekIInstance on this type.
    TstInstance* impl = static_cast<TstInstance*>(static_cast<VekIInstance*>(instance_.get()));
    EXPECT_EQ(impl->GetVariableName(), "known");
    EXPECT_EQ(impl->GetPathName(), "/father/known");
}

TEST_F(DrwInstanceAdaptTest, ValuesAreTheFeaturesAttributesAndTheirWritesAreUndone) {
    struct Case {
        const char* name;
        VekTuvValue value;
    };
    const Case cases[] = {
        {"Count", VekTuvValue::OfInteger(7)},
        {"Shown", VekTuvValue::OfBoolean(true)},
        {"Length", VekTuvValue::OfReal(2.5)},
        {"Label", VekTuvValue::OfText("edge")},
        {"Other", VekTuvValue::OfObject(VekBaseUnknown_var(father_.get()))},
    };
    // All five writes go into one transaction, so the single Undo below has to clear every one of
    // them.
    ASSERT_EQ(Open("values"), S_OK);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts as integer 99, so the None expected below shows that GetValue resets its result
        // when the attribute has no value.
        VekTuvValue read = VekTuvValue::OfInteger(99);
        EXPECT_EQ(instance_->GetValue(c.name, read), S_OK);
        EXPECT_EQ(read.kind, VekTuvValue::None) << "not valuated yet";
        EXPECT_EQ(instance_->SetValue(c.name, c.value), S_OK);
        EXPECT_EQ(instance_->GetValue(c.name, read), S_OK);
        EXPECT_EQ(read.kind, c.value.kind);
        // All the members are compared, not only the one that fits the kind. For "Count" the
        // integer must be 7 while the boolean, real and text must be those of a plain integer
        // value.
        EXPECT_EQ(read.integer, c.value.integer);
        EXPECT_EQ(read.boolean, c.value.boolean);
        EXPECT_EQ(read.real, c.value.real);
        EXPECT_EQ(read.text, c.value.text);
        // Objects are compared by implementation, since the pointers may be of different
        // interfaces. Kinds without an object compare null with null.
        EXPECT_EQ(read.object ? read.object->GetImpl() : nullptr, c.value.object ? c.value.object->GetImpl() : nullptr);
    }
    ASSERT_EQ(Commit(), S_OK);
    // Reading attributes that have no value yet, and writing matching kinds, logs nothing.
    EXPECT_EQ(LogSize(), 0u);
    ASSERT_EQ(Undo(), S_OK);
    for (const Case& c : cases) {
        VekTuvValue read;
        EXPECT_EQ(instance_->GetValue(c.name, read), S_OK);
        EXPECT_EQ(read.kind, VekTuvValue::None) << c.name;
    }

    // Refusals: no such attribute, a value of another kind, a list.
    VekTuvValue read;
    EXPECT_EQ(instance_->GetValue("Missing", read), E_INVALIDARG);
    EXPECT_EQ(instance_->SetValue("Missing", VekTuvValue::OfInteger(1)), E_INVALIDARG);
    // One entry comes from the read and one from the write.
    EXPECT_EQ(LogCount("", "No such attribute"), 2);
    EXPECT_EQ(instance_->SetValue("Count", VekTuvValue::OfText("seven")), E_INVALIDARG);
    EXPECT_EQ(LogCount("", "The value is of another kind than the att"), 1);
    EXPECT_EQ(instance_->GetValue("Values", read), E_NOTIMPL);
    // Read through the other interface: "Count" still has no value, so the refused text "seven"
    // was not stored after the undo.
    EXPECT_EQ(VekIInstanceAttributes_var(feature_)->GetValue("Count", read), S_OK);
    EXPECT_EQ(read.kind, VekTuvValue::None);
}

TEST_F(DrwInstanceAdaptTest, ListenersAreToldOfEachAdviseInOrderOnceEachAndNotKeptAlive) {
    auto first = VekVar<TstListener>::Adopt(new TstListener());
    auto second = VekVar<TstListener>::Adopt(new TstListener());
    EXPECT_EQ(instance_->AddInstanceListener(static_cast<VekIInstanceListener*>(first.get())), S_OK);
    EXPECT_EQ(instance_->AddInstanceListener(static_cast<VekIInstanceListener*>(second.get())), S_OK);
    // A listener that is already registered answers S_FALSE and is not added again, which is why
    // each event is heard only once below.
    EXPECT_EQ(instance_->AddInstanceListener(static_cast<VekIInstanceListener*>(first.get())), S_FALSE);
    // A feature is not a listener and is refused.
    EXPECT_EQ(instance_->AddInstanceListener(father_.get()), E_INVALIDARG);

    EXPECT_EQ(instance_->AdviseAttributeChanged("Count"), S_OK);
    EXPECT_EQ(instance_->AdviseDynamicAttributeAdded("a"), S_OK);
    EXPECT_EQ(instance_->AdviseDynamicAttributeRemoved("b"), S_OK);
    EXPECT_EQ(instance_->AdviseDynamicAttributeRenamed("c", "d"), S_OK);
    EXPECT_EQ(instance_->AdviseRemoved(), S_OK);
    EXPECT_EQ(instance_->AdviseModification(), S_OK);
    EXPECT_EQ(instance_->AdviseTypeChanged(), S_OK);
    EXPECT_EQ(instance_->AdviseSpecificEvent("moved"), S_OK);
    // The number is the event's value, and the eight advise calls yield 0 to 7 in order. A rename
    // joins the old and the new name as "c>d".
    const std::vector<std::string> expected = {"0 Count", "1 a", "2 b", "3 c>d", "4 ", "5 ", "6 ", "7 moved"};
    EXPECT_EQ(first->heard, expected);
    EXPECT_EQ(second->heard, expected);
    EXPECT_EQ(first->from, feature_->GetImpl());

    EXPECT_EQ(instance_->RemoveInstanceListener(static_cast<VekIInstanceListener*>(first.get())), S_OK);
    EXPECT_EQ(instance_->RemoveInstanceListener(static_cast<VekIInstanceListener*>(first.get())), S_FALSE);
    // The weak reference has to be taken while the listener still lives. Dropping second then
    // releases the last reference, because the registration holds none.
    VekBaseUnknown_WR watch(static_cast<VekIInstanceListener*>(second.get()));
    second = nullptr;
    EXPECT_FALSE(watch.IsAlive()) << "the instance does not keep its listeners";
    // The second listener was destroyed without being removed first, and the advise call must
    // still succeed. The first was removed, so its list does not grow.
    EXPECT_EQ(instance_->AdviseModification(), S_OK);
    EXPECT_EQ(first->heard.size(), expected.size());
}

}  // namespace
