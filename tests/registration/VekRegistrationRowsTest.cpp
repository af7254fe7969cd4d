/*
 * Checks that the layout library's registrations match the hand-written lists, and that rows of
 * each binding behave as they should when queried. Small test classes on late types of their own
 * are entered by one static run of rows before the tests start, and the binding tests then build a
 * RegTestFeature on such a type and query interfaces from it. The test classes belong to
 * "VekTest", which keeps them out of the comparison with the library's lists. Dictionary,
 * assertion log and current grid manager are shared by the process, so tests clear the log before
 * counting in it.
 */
#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekExpectedRegistrations.h"
#include "VekIDibGridManager.h"
#include "VekIMoxExternImportSync.h"
#include "VekIMoxProfileOwner.h"
#include "VekIZandorRemove.h"
#include "VekLayoutClass.h"
#include "VekLayoutLoad.h"
#include "VekRegistrationRun.h"
#include "VekTestHost.h"

// Test classes on test late types, registered through the library's rows as its own classes will be.
namespace {

// A component whose late type is chosen at run time. It implements no interface of its own, so
// whatever a query on it finds comes from the rows registered for that type.
class RegTestFeature : public VekBaseObject {
public:
    explicit RegTestFeature(const char* lateType) : type_(VekDeclareLateType(lateType)) {}
    const VekMetaClass* GetLookupType() const override { return type_; }

protected:
    ~RegTestFeature() override = default;

private:
    const VekMetaClass* type_;
};

// Kind 2, tie kind 7: the being-removed flag lives in the extension.
class RegTestRemoveExt : public VekImplements<VekExtension, VekIZandorRemove> {
    VEK_DECLARE_CLASS(RegTestRemoveExt)
public:
    HRESULT SetBeingRemoved(int beingRemoved) override {
        flag_ = beingRemoved;
        return S_OK;
    }
    int IsBeingRemoved() override { return flag_; }

private:
    // Zero for a new object. LinkedTieIsTheSameObjectOnEveryQuery relies on this to show that a
    // second layout has its own flag.
    int flag_ = 0;
};
VEK_DEFINE_CLASS_ON(RegTestRemoveExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "VekTest",
                    "RegTestLayout")

// Kind 4, tie kind 6: a new forwarder per query over one extension.
class RegTestSyncExt : public VekExtension {
    VEK_DECLARE_CLASS(RegTestSyncExt)
public:
    // The first call raises the counter to 1 and gives S_OK, later ones give S_FALSE. The counter
    // is kept per extension, so the answer tells whether two callers share one. S_FALSE is still a
    // success code, so a test has to compare the value and not use SUCCEEDED.
    HRESULT CheckSync() { return ++checks_ > 1 ? S_FALSE : S_OK; }

private:
    int checks_ = 0;
};
VEK_DEFINE_CLASS_ON(RegTestSyncExt, VekMetaClass::KindStatelessExtension, VekExtension::MetaObject(), "VekTest",
                    "RegTestImport")

class RegTestSyncTie : public VekTie<VekIMoxExternImportSync, RegTestSyncExt> {
public:
    using VekTie::VekTie;
    // The tie holds no state and passes the call on; the counter belongs to the extension behind
    // it.
    HRESULT CheckSync() override { return Target()->CheckSync(); }
    HRESULT Synchronize() override { return S_OK; }
};

// One class on three late types.
class RegTestOwnerExt : public VekImplements<VekExtension, VekIMoxProfileOwner> {
    VEK_DECLARE_CLASS(RegTestOwnerExt)
public:
    HRESULT ListProfiles(VekListValVekBaseUnknown_var&, VekListValVekBaseUnknown_var&,
                         VekListValVekBaseUnknown_var&) override {
        return S_OK;
    }
};
VEK_DEFINE_CLASS_ON(RegTestOwnerExt, VekMetaClass::KindStatelessExtension, VekIMoxProfileOwner::MetaObject(), "VekTest",
                    "RegTestViewA", "RegTestViewB", "RegTestViewC")

// A free-standing object made by name.
class RegTestToolbox : public VekBaseObject {
    VEK_DECLARE_CLASS(RegTestToolbox)
protected:
    ~RegTestToolbox() override = default;
};
// No late type is named: the class extends nothing and is reached only through its create-by-name
// row.
VEK_DEFINE_CLASS_ON(RegTestToolbox, VekMetaClass::KindFreeStanding, VekBaseObject::MetaObject(), "VekTest")
VekBaseUnknown* CreateRegTestToolbox() { return new RegTestToolbox(); }

// Built during static initialisation, and kept so that a test can read its counts: three interface
// rows and one name make the 4 that Entered must report.
const VekRegistrationRun regTestRows({VEK_ROW_LINKED(RegTestRemoveExt, VekIZandorRemove),
                                      VEK_ROW_UNLINKED(RegTestSyncExt, VekIMoxExternImportSync, RegTestSyncTie),
                                      VEK_ROW_DIRECT(RegTestOwnerExt, VekIMoxProfileOwner)},
                                     {{"VekRegTestToolboxObject", &CreateRegTestToolbox}});

template <class T>
VekVar<T> Feature(const char* lateType) {
    // The adopted handle is a temporary. The interface handle made from it has to keep the object
    // alive on its own once this statement ends, and it is null when the type has no row for T.
    return VekVar<T>(VekBaseUnknown_var::Adopt(new RegTestFeature(lateType)));
}

}  // namespace

TEST(VekRegistrationTable, DictionaryHoldsExactlyTheWrittenRows) {
    // Has to come first, since both lists below are read from the dictionary that loading fills.
    ASSERT_EQ(VekTestHost::LoadLayoutLibrary(), S_OK);
    EXPECT_EQ(VekListLibraryInterfaces(), VekExpectedInterfaceLines());
    EXPECT_EQ(VekListLibraryEntries(), VekExpectedEntryLines());
    for (const VekMetaClass* m : VekDictionary::Instance().Interfaces()) {
        if (!VekIsLibraryFramework(m->FWName())) continue;
        SCOPED_TRACE(m->Name());
        EXPECT_EQ(m->Kind(), VekMetaClass::KindInterface);
        EXPECT_EQ(m->Base(), VekBaseUnknown::MetaObject());
    }
}

TEST(VekRegistrationTable, TestRowsEnterTheDictionary) {
    EXPECT_EQ(regTestRows.Entered(), 4);
    EXPECT_EQ(regTestRows.Refused(), 0);
}

TEST(VekRegistrationBinding, LinkedTieIsTheSameObjectOnEveryQuery) {
    VekBaseUnknown_var layout = Feature<VekBaseUnknown>("RegTestLayout");
    VekIZandorRemove_var first(layout);
    VekIZandorRemove_var second(layout);
    ASSERT_TRUE(first);
    EXPECT_EQ(first.get(), second.get());
    // The data lives in one extension per object.
    ASSERT_EQ(first->SetBeingRemoved(1), S_OK);
    EXPECT_EQ(second->IsBeingRemoved(), 1);
    // A second object of the same type gets its own extension, so the flag set above does not show
    // here.
    EXPECT_EQ(VekIZandorRemove_var(Feature<VekBaseUnknown>("RegTestLayout"))->IsBeingRemoved(), 0);
}

TEST(VekRegistrationBinding, UnlinkedTieIsANewForwarderPerQueryOverOneExtension) {
    VekBaseUnknown_var import = Feature<VekBaseUnknown>("RegTestImport");
    VekIMoxExternImportSync_var first(import);
    VekIMoxExternImportSync_var second(import);
    ASSERT_TRUE(first);
    ASSERT_TRUE(second);
    // Each query makes its own forwarder, so raw pointers differ although both stand for one
    // object. Identity has to be asked through VekIsEqual.
    EXPECT_NE(first.get(), second.get());
    EXPECT_TRUE(VekIsEqual(first.get(), second.get()));
    EXPECT_EQ(first->CheckSync(), S_OK);
    // The first forwarder's call raised the shared counter to 1 and this one raises it to 2. With
    // an extension each, both would answer S_OK.
    EXPECT_EQ(second->CheckSync(), S_FALSE) << "the two forwarders must reach one extension";
}

TEST(VekRegistrationBinding, ClassOnSeveralLateTypesAnswersOnEachWithOneMetaClass) {
    for (const char* type : {"RegTestViewA", "RegTestViewB", "RegTestViewC"}) {
        SCOPED_TRACE(type);
        VekIMoxProfileOwner_var owner(Feature<VekBaseUnknown>(type));
        ASSERT_TRUE(owner);
        EXPECT_EQ(owner->GetMetaObject(), RegTestOwnerExt::MetaObject());
    }
    const VekMetaClass* meta = RegTestOwnerExt::MetaObject();
    // The single late type name is the first of the list; the full list keeps the order of the
    // definition.
    EXPECT_EQ(meta->LateTypeName(), "RegTestViewA");
    ASSERT_EQ(meta->ExtendedTypes().size(), 3u);
    EXPECT_EQ(meta->ExtendedTypes()[2]->Name(), "RegTestViewC");
    EXPECT_EQ(meta->Kind(), 4);
    EXPECT_EQ(meta->Base(), VekIMoxProfileOwner::MetaObject());
    EXPECT_EQ(meta->FWName(), "VekTest");
}

TEST(VekRegistrationBinding, UnregisteredPairGivesANullHandleNotAnError) {
    // The check at the end wants an empty log, so records of earlier tests must go first.
    VekTestHost::Log().Clear();
    VekBaseUnknown_var other = Feature<VekBaseUnknown>("RegTestNothingHere");
    VekIDibGridManager_var manager;
    EXPECT_NO_THROW(manager = other);
    EXPECT_FALSE(manager);
    // A registered interface on a type that does not carry it is refused the same way.
    EXPECT_FALSE(VekIZandorRemove_var(Feature<VekBaseUnknown>("RegTestImport")));
    EXPECT_TRUE(VekTestHost::Log().Records().empty());
}

TEST(VekRegistrationCreateByName, RowMakesAFreshObjectEachTime) {
    VekBaseUnknown_var a = VekBaseUnknown_var::Adopt(VekDictionary::Instance().CreateByName("VekRegTestToolboxObject"));
    VekBaseUnknown_var b = VekBaseUnknown_var::Adopt(VekDictionary::Instance().CreateByName("VekRegTestToolboxObject"));
    ASSERT_TRUE(a);
    ASSERT_TRUE(b);
    EXPECT_NE(a.get(), b.get());
    EXPECT_EQ(a->GetMetaObject(), RegTestToolbox::MetaObject());
    // One reference, held by the handle: CreateByName passes its reference to the caller and Adopt
    // adds none.
    EXPECT_EQ(static_cast<VekBaseObject*>(a.get())->RefCount(), 1u);
    EXPECT_EQ(VekDictionary::Instance().CreateByName("VekNoSuchToolboxObject"), nullptr);
}

// Rows the table refuses at load: each is a failed check and enters nothing.
TEST(VekRegistrationTable, BadRowsAreFailedChecksNeverSilentGaps) {
    struct Case {
        const char* what;
        VekRegistrationRow row;
        VekCreateByNameRow byName;
        const char* check;
        const char* message;
    };
    // Pairs the class with an interface it has no row for, so the missing creator is the only
    // reason to refuse it.
    const VekRegistrationRow noCreator{&RegTestOwnerExt::MetaObject, &VekIDibGridManager::MetaObject, nullptr,
                                       VekBinding::Direct, nullptr};
    const VekRegistrationRow noClass{nullptr, &VekIDibGridManager::MetaObject, &VekCreateExtension<RegTestOwnerExt>,
                                     VekBinding::Direct, nullptr};
    // Each case fills either the row or the name and leaves the other empty. The two duplicates
    // repeat what regTestRows has already entered, so they depend on that run having come first.
    const Case cases[] = {
        {"missing creator", noCreator, {}, "ON POINTER ", "registration row without creator"},
        {"missing meta-class", noClass, {}, "ON POINTER ", "registration row without meta-class"},
        {"duplicate row", VEK_ROW_DIRECT(RegTestOwnerExt, VekIMoxProfileOwner), {}, "", "duplicate registration row"},
        {"duplicate name", {}, {"VekRegTestToolboxObject", &CreateRegTestToolbox}, "", "duplicate create-by-name row"},
        {"name without creator", {}, {"VekRegTestOther", nullptr}, "ON POINTER ", "create-by-name row without creator"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        VekTestHost::Log().Clear();
        const auto entries = VekDictionary::Instance().Entries().size();
        // Either pointer is enough to mark an interface row. Testing classMeta alone would take
        // the case without a meta-class for a create-by-name case.
        const bool isRow = c.row.classMeta != nullptr || c.row.interfaceMeta != nullptr;
        const VekRegistrationRun run = isRow ? VekRegistrationRun({c.row}) : VekRegistrationRun({}, {c.byName});
        EXPECT_EQ(run.Entered(), 0);
        EXPECT_EQ(run.Refused(), 1);
        EXPECT_EQ(VekTestHost::Log().Count(c.check, c.message), 1);
        EXPECT_EQ(VekTestHost::Log().Records().size(), 1u) << "one failed check per refused row";
        // Compared with the size taken before the run, so a refused row must leave the dictionary
        // as it was.
        EXPECT_EQ(VekDictionary::Instance().Entries().size(), entries);
    }
    EXPECT_EQ(VekDictionary::Instance().CreateByName("VekRegTestOther"), nullptr);
}

TEST(VekLayoutLoad, CurrentGridManagerStartsEmptyAndNeverHoldsItsTarget) {
    // Expects that nothing earlier in the process has left a live manager in this shared slot.
    EXPECT_FALSE(VekLayoutLoad::CurrentGridManager().IsAlive());
    {
        VekBaseUnknown_var manager = Feature<VekBaseUnknown>("RegTestGridManager");
        // The call gives access to the slot itself, so assigning to it sets the current manager
        // for all callers. The slot is a weak reference and the local handle stays the only owner.
        VekLayoutLoad::CurrentGridManager() = manager.get();
        EXPECT_EQ(VekLayoutLoad::CurrentGridManager().Peek(), manager.get());
    }
    EXPECT_FALSE(VekLayoutLoad::CurrentGridManager().IsAlive());
    // Leaves the shared slot empty again for whatever runs next.
    VekLayoutLoad::CurrentGridManager() = nullptr;
}
