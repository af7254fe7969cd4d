/*
 * Checks a component model in which one object answers for many interfaces through extensions
 * found in a shared dictionary. A test object carries a late type name. Querying it for an
 * interface searches the dictionary entries for that type and then its super types, builds or
 * reuses an extension or forwarder, and hands back a counted handle. Most entries are registered
 * once in the suite setup, which must run before the fixture's tests query anything. The tests
 * then look at identity, reference counts, entry choice, refused registrations, meta-class data,
 * weak references and state changes. The assertion log, the live-object counter and the dictionary
 * are shared by the tests, so several of them clear the log or compare against a value taken
 * earlier.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "VekAssert.h"
#include "VekClass.h"
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekTie.h"
#include "VekVar.h"
#include "VekWeakRef.h"

// A small counting fixture: objects of test late types with extensions bound through the dictionary.
inline constexpr VekIID IID_VekITestA = VekIID::Parse("{11111111-2222-3333-4444-555555555501}");
inline constexpr VekIID IID_VekITestB = VekIID::Parse("{11111111-2222-3333-4444-555555555502}");
inline constexpr VekIID IID_VekITestC = VekIID::Parse("{11111111-2222-3333-4444-555555555503}");
inline constexpr VekIID IID_VekITestD = VekIID::Parse("{11111111-2222-3333-4444-555555555504}");
inline constexpr VekIID IID_VekITestE = VekIID::Parse("{11111111-2222-3333-4444-555555555505}");
inline constexpr VekIID IID_VekITestL = VekIID::Parse("{11111111-2222-3333-4444-555555555506}");
inline constexpr VekIID IID_VekITestDup = VekIID::Parse("{11111111-2222-3333-4444-555555555507}");
inline constexpr VekIID IID_VekITestFresh = VekIID::Parse("{11111111-2222-3333-4444-5555555555F0}");

class VekITestA : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestA)
public:
    virtual int Counter() = 0;
    virtual void Bump() = 0;
};
class VekITestB : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestB)
public:
    virtual int Value() = 0;
};
class VekITestC : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestC)
public:
    virtual int Twice() = 0;
};
class VekITestD : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestD)
public:
    virtual int Which() = 0;
};
class VekITestE : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestE)
public:
    virtual int Seen() = 0;
};
class VekITestL : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestL)
public:
    virtual int Linked() = 0;
};
class VekITestDup : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestDup)
public:
    virtual int Dup() = 0;
};
// Has no methods, no handle declaration and no dictionary entry, so nothing else here touches its
// meta-class before IdentityWorksBeforeAnyRegistration looks for it by name and expects null.
class VekITestFresh : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestFresh)
};
// The second argument comes back later as FWName() of the interface's meta-class.
VEK_DEFINE_INTERFACE(VekITestA, "VekTest")
VEK_DEFINE_INTERFACE(VekITestB, "VekTest")
VEK_DEFINE_INTERFACE(VekITestC, "VekTest")
VEK_DEFINE_INTERFACE(VekITestD, "VekTest")
VEK_DEFINE_INTERFACE(VekITestE, "VekTest")
VEK_DEFINE_INTERFACE(VekITestL, "VekTest")
VEK_DEFINE_INTERFACE(VekITestDup, "VekTest")
VEK_DEFINE_INTERFACE(VekITestFresh, "VekFreshFw")
VEK_DECLARE_HANDLE(VekITestA);
VEK_DECLARE_HANDLE(VekITestB);
VEK_DECLARE_HANDLE(VekITestC);
VEK_DECLARE_HANDLE(VekITestD);
VEK_DECLARE_HANDLE(VekITestE);
VEK_DECLARE_HANDLE(VekITestL);
VEK_DECLARE_HANDLE(VekITestDup);

// Stands in for an object of whatever late type the test names: the type is chosen per instance,
// not per C++ class, so one class covers the whole type hierarchy built in the suite setup.
class TestObject : public VekBaseObject {
public:
    // Declares the type as well as looking it up, so a name the setup did not mention, such as
    // "CmTestUnrelated", works too. Super types are not given here; a type that needs them must
    // have been declared with its parent beforehand.
    explicit TestObject(const char* lateType) : type_(VekDeclareLateType(lateType)) { ++alive; }
    const VekMetaClass* GetLookupType() const override { return type_; }
    // Shared by all tests in the process. An object left over from one test would make the checks
    // against 0 or 1 in later ones fail.
    static inline int alive = 0;
    int flag = 0;  // read by the preconditions

protected:
    // Protected, so a test can neither put an object on the stack nor delete it directly; it goes
    // when the last reference is released.
    ~TestObject() override { --alive; }

private:
    const VekMetaClass* type_;
};

// Kind 2: keeps data per object; answers A and B directly.
class TestExtAB : public VekImplements<VekExtension, VekITestA, VekITestB> {
    VEK_DECLARE_CLASS(TestExtAB)
public:
    // Counts constructions, which lets a test tell a reused extension from one rebuilt for each
    // query.
    TestExtAB() { ++built; }
    int Counter() override { return counter_; }
    void Bump() override { ++counter_; }
    int Value() override { return 7; }
    static inline int built = 0;

private:
    int counter_ = 0;
};
VEK_DEFINE_CLASS(TestExtAB, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "CmTestBase", "VekTest")

class TestExtB2 : public VekImplements<VekExtension, VekITestB> {
    VEK_DECLARE_CLASS(TestExtB2)
public:
    // Differs from the 7 of TestExtAB, so the value alone shows which class answered a query for
    // VekITestB.
    int Value() override { return 42; }
};
// The base named here is the interface's meta-class, not that of VekExtension. IsAKindOf follows
// this chain, which is why TestExtB2 is a kind of VekITestB but not of VekExtension, although it
// derives from both in C++.
VEK_DEFINE_CLASS(TestExtB2, VekMetaClass::KindStatelessExtension, VekITestB::MetaObject(), "CmTestDerived", "VekTest")

class TestTieC : public VekTie<VekITestC, TestExtAB> {
public:
    using VekTie::VekTie;
    // Keeps no number of its own but reads the extension's counter at each call, so a Bump made
    // through VekITestA shows up here: after two of them the result is 2 * 2 = 4.
    int Twice() override { return 2 * Target()->Counter(); }
};

class TestExtLinked : public VekImplements<VekExtension, VekITestL> {
    VEK_DECLARE_CLASS(TestExtLinked)
public:
    int Linked() override { return 1; }
};
VEK_DEFINE_CLASS(TestExtLinked, VekMetaClass::KindTiedExtension, VekExtension::MetaObject(), "CmTestBase", "VekTest")

// Preconditions: D1 on the derived type applies when the object's flag is 1, D2 on the base type always.
class TestExtD1 : public VekImplements<VekExtension, VekITestD> {
    VEK_DECLARE_CLASS(TestExtD1)
public:
    int Which() override { return 1; }
};
VEK_DEFINE_CLASS(TestExtD1, VekMetaClass::KindStatelessExtension, VekITestD::MetaObject(), "CmPreDerived", "VekTest")
class TestExtD3 : public VekImplements<VekExtension, VekITestD> {
    VEK_DECLARE_CLASS(TestExtD3)
public:
    int Which() override { return 3; }
};
VEK_DEFINE_CLASS(TestExtD3, VekMetaClass::KindStatelessExtension, VekITestD::MetaObject(), "CmPreDerived", "VekTest")
class TestExtD2 : public VekImplements<VekExtension, VekITestD> {
    VEK_DECLARE_CLASS(TestExtD2)
public:
    int Which() override { return 2; }
};
VEK_DEFINE_CLASS(TestExtD2, VekMetaClass::KindStatelessExtension, VekITestD::MetaObject(), "CmPreBase", "VekTest")
bool FlagIs1(VekBaseUnknown* object) { return static_cast<TestObject*>(object->GetImpl())->flag == 1; }
// The static_cast is unchecked, so an entry guarded by FlagIs1 or FlagIs3 must be reached only by
// TestObject instances. GetImpl() comes first because the argument is typed as a plain interface
// pointer.
bool FlagIs3(VekBaseUnknown* object) { return static_cast<TestObject*>(object->GetImpl())->flag == 3; }

// One class on several late types, one meta-class.
class TestExtMulti : public VekImplements<VekExtension, VekITestE> {
    VEK_DECLARE_CLASS(TestExtMulti)
public:
    int Seen() override { return 5; }
};
// Names one late type only; the suite setup adds the other two to the same meta-class through
// SetExtensionOf.
VEK_DEFINE_CLASS(TestExtMulti, VekMetaClass::KindStatelessExtension, VekITestE::MetaObject(), "CmMultiOne", "VekTest")

class TestExtDupA : public VekImplements<VekExtension, VekITestDup> {
    VEK_DECLARE_CLASS(TestExtDupA)
public:
    int Dup() override { return 1; }
};
VEK_DEFINE_CLASS(TestExtDupA, VekMetaClass::KindStatelessExtension, VekITestDup::MetaObject(), "CmDup", "VekTest")
class TestExtDupB : public VekImplements<VekExtension, VekITestDup> {
    VEK_DECLARE_CLASS(TestExtDupB)
public:
    int Dup() override { return 2; }
};
// Same late type and interface as TestExtDupA, but another class and another answer, so the test
// can provoke a clash and then see from Dup() which entry is in force.
VEK_DEFINE_CLASS(TestExtDupB, VekMetaClass::KindStatelessExtension, VekITestDup::MetaObject(), "CmDup", "VekTest")

class ComponentModelTest : public ::testing::Test {
protected:
    // Runs before the first test of the suite. The registrations are static locals, so they are
    // made once even if the setup runs again in the same process, for example with repeated test
    // runs; a second try would count as duplicates.
    static void SetUpTestSuite() {
        const VekMetaClass* base = VekDeclareLateType("CmTestBase");
        // Parents are declared first because each child takes its parent's meta-class pointer. The
        // chain is CmTestDerived, CmTestMid, CmTestBase, and the queries climb it in that order.
        const VekMetaClass* mid = VekDeclareLateType("CmTestMid", base);
        VekDeclareLateType("CmTestDerived", mid);
        VekDeclareLateType("CmPreDerived", VekDeclareLateType("CmPreBase"));
        VekDeclareLateType("CmMultiTwo");
        VekDeclareLateType("CmMultiThree");
        // Needs both declarations above, since it finds the late types by name. MetaObject() gives
        // a const pointer, hence the const_cast, and the static flag keeps the types from being
        // added a second time.
        static const bool multi = [] {
            const VekMetaClass* meta = TestExtMulti::MetaObject();
            const_cast<VekMetaClass*>(meta)->SetExtensionOf(fct_FindMetaObject("CmMultiTwo"));
            const_cast<VekMetaClass*>(meta)->SetExtensionOf(fct_FindMetaObject("CmMultiThree"));
            return true;
        }();
        (void)multi;
        // Entries a and b use the same class and creator for two interfaces. The object still gets
        // a single TestExtAB: a query for B after one for A finds the instance already bound.
        static VekFillDictionary a(TestExtAB::MetaObject(), VekITestA::MetaObject(), &VekCreateExtension<TestExtAB>,
                                   nullptr, 1);
        static VekFillDictionary b(TestExtAB::MetaObject(), VekITestB::MetaObject(), &VekCreateExtension<TestExtAB>,
                                   nullptr, 1);
        static VekFillDictionary b2(TestExtB2::MetaObject(), VekITestB::MetaObject(), &VekCreateExtension<TestExtB2>,
                                    nullptr, 1);
        // The entry is filed under TestExtAB, the class the forwarder reads from, because TestTieC
        // has no meta-class of its own. TieUnlinked makes each query produce a new forwarder.
        static VekFillDictionary c(TestExtAB::MetaObject(), VekITestC::MetaObject(),
                                   &VekCreateUnlinkedTie<TestTieC, TestExtAB>, nullptr, 1, VekBinding::TieUnlinked);
        // TieLinked in contrast gives the same instance to every query on one object.
        static VekFillDictionary l(TestExtLinked::MetaObject(), VekITestL::MetaObject(),
                                   &VekCreateExtension<TestExtLinked>, nullptr, 1, VekBinding::TieLinked);
        static VekFillDictionary d1(TestExtD1::MetaObject(), VekITestD::MetaObject(), &VekCreateExtension<TestExtD1>,
                                    nullptr, 1, VekBinding::Direct, &FlagIs1);
        // Shares late type and interface with d1, which is accepted because both carry a
        // precondition. Without one, two classes on the same pair are refused, as the duplicate
        // test shows.
        static VekFillDictionary d3(TestExtD3::MetaObject(), VekITestD::MetaObject(), &VekCreateExtension<TestExtD3>,
                                    nullptr, 1, VekBinding::Direct, &FlagIs3);
        // Has no precondition and sits on the super type, so it answers whenever both derived
        // entries decline.
        static VekFillDictionary d2(TestExtD2::MetaObject(), VekITestD::MetaObject(), &VekCreateExtension<TestExtD2>,
                                    nullptr, 1);
        static VekFillDictionary e(TestExtMulti::MetaObject(), VekITestE::MetaObject(),
                                   &VekCreateExtension<TestExtMulti>, nullptr, 1);
    }
    // Empties the log before each test of the fixture, so counts of failed checks cover that test
    // alone.
    void SetUp() override { VekAssertionLog::Instance().Clear(); }
};

TEST_F(ComponentModelTest, EveryInterfaceOfAnObjectSharesOneIdentityAndOneCount) {
    {
        auto* obj = new TestObject("CmTestMid");
        // Adopt takes over the reference the new object starts with instead of adding one. That is
        // why owner, a and b together make exactly 3 below.
        VekBaseUnknown_var owner = VekBaseUnknown_var::Adopt(obj);
        ASSERT_EQ(TestObject::alive, 1);
        VekITestA_var a = owner;
        // Queried from a, not from owner, to show that one interface of the object leads to
        // another. CmTestMid has no entries of its own, so both are found on CmTestBase.
        VekITestB_var b = a;
        ASSERT_TRUE(a);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->Value(), 7);
        EXPECT_EQ(obj->RefCount(), 3u);
        EXPECT_EQ(obj->ExtensionCount(), 1u);  // A and B come from one extension
        void* canon = nullptr;
        // Asking an extension for VekBaseUnknown yields the object's own pointer, which is what
        // identity is compared by. The raw query adds a reference that no handle owns, so it is
        // released by hand to bring the count back to 3.
        ASSERT_EQ(b->QueryInterface(IID_VekBaseUnknown, &canon), S_OK);
        EXPECT_EQ(canon, static_cast<VekBaseUnknown*>(obj));
        static_cast<VekBaseUnknown*>(canon)->Release();
        EXPECT_TRUE(VekIsEqual(a.get(), b.get()));
        EXPECT_TRUE(a->IsEqual(owner.get()));
        EXPECT_EQ(obj->RefCount(), 3u);
    }
    EXPECT_EQ(TestObject::alive, 0);
}

TEST_F(ComponentModelTest, KindTwoStateSurvivesBetweenQueries) {
    VekBaseUnknown_var owner = VekBaseUnknown_var::Adopt(new TestObject("CmTestBase"));
    // The counter runs on across tests, so only the difference from here is meaningful.
    const int builtBefore = TestExtAB::built;
    {
        VekITestA_var a = owner;
        a->Bump();
        a->Bump();
    }
    // The handle that did the bumping is gone, but the extension stays bound to the object, so the
    // count of 2 is still there.
    VekITestA_var again = owner;
    EXPECT_EQ(again->Counter(), 2);
    VekITestB_var b = owner;
    EXPECT_EQ(TestExtAB::built - builtBefore, 1);
    // A second object has its own extension and state.
    VekBaseUnknown_var other = VekBaseUnknown_var::Adopt(new TestObject("CmTestBase"));
    VekITestA_var otherA = other;
    EXPECT_EQ(otherA->Counter(), 0);
    EXPECT_NE(otherA.get(), again.get());
}

TEST_F(ComponentModelTest, LinkedForwarderIsSharedUnlinkedIsNewPerQuery) {
    auto* obj = new TestObject("CmTestBase");
    VekBaseUnknown_var owner = VekBaseUnknown_var::Adopt(obj);
    VekITestL_var l1 = owner;
    VekITestL_var l2 = owner;
    ASSERT_TRUE(l1);
    EXPECT_EQ(l1.get(), l2.get());

    VekITestA_var a = owner;
    a->Bump();
    a->Bump();
    // Taken while owner, l1, l2 and a are held, so the rise of 2 inside the block comes from c1
    // and c2 alone.
    const ULONG before = obj->RefCount();
    {
        VekITestC_var c1 = owner;
        VekITestC_var c2 = owner;
        ASSERT_TRUE(c1);
        EXPECT_NE(c1.get(), c2.get());
        EXPECT_EQ(c1->Twice(), 4);  // forwards to the one extension's state
        // Two forwarders have different addresses yet compare equal to any interface of the same
        // object, since VekIsEqual compares identity and not pointers.
        EXPECT_TRUE(VekIsEqual(c1.get(), a.get()));
        EXPECT_EQ(obj->RefCount(), before + 2);  // each forwarder keeps the object alive
    }
    EXPECT_EQ(obj->RefCount(), before);
}

TEST_F(ComponentModelTest, ForwarderKeepsTheObjectAliveAfterOtherHandlesGo) {
    VekITestC_var c;
    {
        VekBaseUnknown_var owner = VekBaseUnknown_var::Adopt(new TestObject("CmTestBase"));
        c = owner;
    }
    ASSERT_EQ(TestObject::alive, 1);
    // VekITestA was not queried and nothing was bumped, so the forwarder reads a counter still at
    // its initial 0 and returns 2 * 0.
    EXPECT_EQ(c->Twice(), 0);
    // Dropping the forwarder releases the last reference, and the object goes with it.
    c = nullptr;
    EXPECT_EQ(TestObject::alive, 0);
}

TEST_F(ComponentModelTest, EntryOnTheLateTypeWinsOverItsSuperTypes) {
    struct Case {
        const char* type;
        int b;
    };
    // CmTestDerived has its own entry for B and gives 42. CmTestMid has none, so the search moves
    // on to CmTestBase and gives 7.
    for (const Case& k : {Case{"CmTestDerived", 42}, Case{"CmTestMid", 7}, Case{"CmTestBase", 7}}) {
        SCOPED_TRACE(k.type);
        VekBaseUnknown_var obj = VekBaseUnknown_var::Adopt(new TestObject(k.type));
        VekITestB_var b = obj;
        ASSERT_TRUE(b);
        EXPECT_EQ(b->Value(), k.b);
        VekITestA_var a = obj;  // A only on the base type: found up the chain
        EXPECT_TRUE(a);
    }
}

TEST_F(ComponentModelTest, UnregisteredInterfaceGivesANullHandleNotAnError) {
    VekBaseUnknown_var unknown = VekBaseUnknown_var::Adopt(new TestObject("CmTestUnrelated"));
    VekITestA_var none = unknown;
    EXPECT_FALSE(none);
    // Starts as a non-null value so that the check for nullptr proves the failed query wrote to
    // it.
    void* out = reinterpret_cast<void*>(1);
    EXPECT_EQ(unknown->QueryInterface(IID_VekITestA, &out), E_NOINTERFACE);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(unknown->QueryInterface(IID_VekITestA, nullptr), E_INVALIDARG);
    EXPECT_THROW(none->Counter(), VekNullHandleError);
    // Asking for an interface that is not there, passing a null out pointer and calling through an
    // empty handle report by result code or exception; none of them counts as a failed check.
    EXPECT_TRUE(VekAssertionLog::Instance().Records().empty());
}

TEST_F(ComponentModelTest, OneClassOnSeveralLateTypesWithOneMetaClass) {
    for (const char* type : {"CmMultiOne", "CmMultiTwo", "CmMultiThree"}) {
        SCOPED_TRACE(type);
        VekBaseUnknown_var obj = VekBaseUnknown_var::Adopt(new TestObject(type));
        VekITestE_var e = obj;
        ASSERT_TRUE(e);
        EXPECT_EQ(e->Seen(), 5);
        EXPECT_EQ(e->GetMetaObject(), TestExtMulti::MetaObject());
    }
    // One type from VEK_DEFINE_CLASS plus the two added in the setup.
    EXPECT_EQ(TestExtMulti::MetaObject()->ExtendedTypes().size(), 3u);
}

TEST_F(ComponentModelTest, PreconditionsChooseTheEntryAtEachQuery) {
    struct Case {
        int flag;
        int which;
    };
    auto* obj = new TestObject("CmPreDerived");
    VekBaseUnknown_var owner = VekBaseUnknown_var::Adopt(obj);
    // The base entry answers first; its answer must not hide the derived entries once they accept.
    for (const Case& k : {Case{0, 2}, Case{1, 1}, Case{3, 3}, Case{0, 2}, Case{1, 1}}) {
        SCOPED_TRACE(k.flag);
        // The same object is queried again after each change, so the choice must depend on the
        // flag's present value. With 0 both derived entries decline and CmPreBase answers 2; with
        // 3 the second derived entry answers 3; back at 0 the answer is 2 again.
        obj->flag = k.flag;
        VekITestD_var d = owner;
        ASSERT_TRUE(d);
        EXPECT_EQ(d->Which(), k.which);
    }
}

TEST_F(ComponentModelTest, DuplicateEntriesAreRefusedWithAFailedCheck) {
    auto& dictionary = VekDictionary::Instance();
    const std::size_t before = dictionary.Entries().size();
    VekFillDictionary first(TestExtDupA::MetaObject(), VekITestDup::MetaObject(), &VekCreateExtension<TestExtDupA>,
                            nullptr, 1);
    ASSERT_EQ(first.Result(), S_OK);
    // Repeats the first entry exactly, while sameType below brings another class for the same type
    // and interface. Both give E_FAIL, but each logs its own message, and only the first entry is
    // added to the dictionary.
    VekFillDictionary sameClass(TestExtDupA::MetaObject(), VekITestDup::MetaObject(), &VekCreateExtension<TestExtDupA>,
                                nullptr, 1);
    VekFillDictionary sameType(TestExtDupB::MetaObject(), VekITestDup::MetaObject(), &VekCreateExtension<TestExtDupB>,
                               nullptr, 1);
    EXPECT_EQ(sameClass.Result(), E_FAIL);
    EXPECT_EQ(sameType.Result(), E_FAIL);
    EXPECT_EQ(dictionary.Entries().size(), before + 1);
    const auto& log = VekAssertionLog::Instance();
    EXPECT_EQ(log.Count("", "duplicate dictionary entry"), 1);
    EXPECT_EQ(log.Count("", "two entries for one type and interface"), 1);
    // The first entry stays in force.
    VekBaseUnknown_var obj = VekBaseUnknown_var::Adopt(new TestObject("CmDup"));
    VekITestDup_var dup = obj;
    ASSERT_TRUE(dup);
    EXPECT_EQ(dup->Dup(), 1);
}

TEST_F(ComponentModelTest, IncompleteEntryIsRefused) {
    // When the tests run in the order written, CmDup already has an entry for this interface. The
    // result is still E_UNEXPECTED and not E_FAIL, so a missing part is noticed before a
    // duplicate.
    VekFillDictionary noCreator(TestExtDupB::MetaObject(), VekITestDup::MetaObject(), nullptr, nullptr, 1);
    VekFillDictionary noInterface(TestExtDupB::MetaObject(), nullptr, &VekCreateExtension<TestExtDupB>, nullptr, 1);
    EXPECT_EQ(noCreator.Result(), E_UNEXPECTED);
    EXPECT_EQ(noInterface.Result(), E_UNEXPECTED);
    EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 2u);
}

TEST(InterfaceMeta, IdentityWorksBeforeAnyRegistration) {
    // Must stay ahead of the MetaObject() call, after which the same lookup by name succeeds.
    // ClassId() and ClassName() work without the meta-class.
    EXPECT_EQ(fct_FindMetaObject("VekITestFresh"), nullptr);
    EXPECT_EQ(VekITestFresh::ClassId(), IID_VekITestFresh);
    EXPECT_STREQ(VekITestFresh::ClassName(), "VekITestFresh");
    const VekMetaClass* meta = VekITestFresh::MetaObject();
    ASSERT_NE(meta, nullptr);
    EXPECT_EQ(VekITestFresh::MetaObject(), meta);
    EXPECT_EQ(meta->Kind(), VekMetaClass::KindInterface);
    EXPECT_EQ(meta->Iid(), IID_VekITestFresh);
    EXPECT_EQ(meta->Name(), "VekITestFresh");
    EXPECT_EQ(meta->FWName(), "VekFreshFw");
    EXPECT_EQ(meta->Base(), VekBaseUnknown::MetaObject());
    EXPECT_EQ(fct_FindMetaObject("VekITestFresh"), meta);
    EXPECT_EQ(VekDictionary::Instance().FindInterface(IID_VekITestFresh), meta);
    // Registration under the identifier: accepted once more for the same meta-class, refused with another id.
    VekFillDictionary again(IID_VekITestFresh, IID_VekMetaClass, meta, nullptr);
    EXPECT_TRUE(SUCCEEDED(again.Result()));
    // This test does not use the fixture, so it clears the log itself; the count of 1 at the end
    // then belongs to the refused registration alone.
    VekAssertionLog::Instance().Clear();
    // Differs from the accepted call only in the second identifier, which is the interface's own
    // instead of IID_VekMetaClass.
    VekFillDictionary wrong(IID_VekITestFresh, IID_VekITestFresh, meta, nullptr);
    EXPECT_EQ(wrong.Result(), E_INVALIDARG);
    EXPECT_EQ(VekAssertionLog::Instance().Records().size(), 1u);
}

TEST(ClassMeta, SixValuesAndKindTests) {
    const VekMetaClass* meta = TestExtAB::MetaObject();
    EXPECT_EQ(meta, TestExtAB::MetaObject());
    EXPECT_EQ(meta->Name(), "TestExtAB");
    EXPECT_EQ(meta->Kind(), 2);
    EXPECT_EQ(meta->Base(), VekExtension::MetaObject());
    EXPECT_EQ(meta->LateTypeName(), "CmTestBase");
    EXPECT_EQ(meta->FWName(), "VekTest");
    EXPECT_EQ(meta->InstanceSize(), sizeof(TestExtAB));
    EXPECT_EQ(fct_FindMetaObject("TestExtAB"), meta);
    EXPECT_EQ(fct_FindMetaObject("CmTestBase"), VekFindLateType("CmTestBase"));
    EXPECT_EQ(fct_FindMetaObject("NoSuchClassAnywhere"), nullptr);

    TestExtB2 ext;  // unbound: identity questions need no object
    EXPECT_TRUE(ext.IsA("TestExtB2"));
    // IsA matches the class itself only, while IsAKindOf also accepts the bases on the meta-class
    // chain: TestExtB2, VekITestB, VekBaseUnknown. A null name matches neither.
    EXPECT_FALSE(ext.IsA("VekITestB"));
    EXPECT_TRUE(ext.IsAKindOf("VekITestB"));
    EXPECT_TRUE(ext.IsAKindOf("VekBaseUnknown"));
    EXPECT_FALSE(ext.IsAKindOf("VekExtension"));
    EXPECT_FALSE(ext.IsA(nullptr));
    EXPECT_FALSE(ext.IsAKindOf(nullptr));
}

TEST(InterfaceIdentifier, ParseAndRefuseMalformedText) {
    constexpr VekIID id = VekIID::Parse("{597F7CA1-73C5-4E07-AAC7-BF66AC058B5A}");
    // Holds at compile time, so Parse is usable in constants. The first three groups form hi and
    // the last two form lo, in the order they are written.
    static_assert(id.hi == 0x597F7CA173C54E07ull && id.lo == 0xAAC7BF66AC058B5Aull);
    EXPECT_EQ(id.ToString(), "{597F7CA1-73C5-4E07-AAC7-BF66AC058B5A}");
    // Lower-case digits are accepted and give the same identifier, while ToString() writes upper
    // case.
    EXPECT_EQ(VekIID::TryParse("{597f7ca1-73c5-4e07-aac7-bf66ac058b5a}"), id);
    // Nearly every text breaks one rule: missing braces, no closing brace, a G among the digits, a
    // digit where a dash belongs, one digit too many, round brackets, or a dash where a digit
    // belongs. Several keep the right length, so a length check alone would let them through.
    for (const char* bad : {"", "{}", "597F7CA1-73C5-4E07-AAC7-BF66AC058B5A", "{597F7CA1-73C5-4E07-AAC7-BF66AC058B5A",
                            "{597F7CA1-73C5-4E07-AAC7-BF66AC058B5G}", "{597F7CA1073C5-4E07-AAC7-BF66AC058B5A}",
                            "{597F7CA1-73C5-4E07-AAC7-BF66AC058B5AA}", "(597F7CA1-73C5-4E07-AAC7-BF66AC058B5A)",
                            "{597F7CA1-73C5-4E07-AAC7-BF66AC058B-A}"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(VekIID::TryParse(bad).has_value());
    }
}

// An extension whose destructor takes and gives back a reference to its dying object.
inline constexpr VekIID IID_VekITestRe = VekIID::Parse("{11111111-2222-3333-4444-555555555508}");
class VekITestRe : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekITestRe)
public:
    virtual int Re() = 0;
};
VEK_DEFINE_INTERFACE(VekITestRe, "VekTest")
VEK_DECLARE_HANDLE(VekITestRe);
class TestExtRe : public VekImplements<VekExtension, VekITestRe> {
    VEK_DECLARE_CLASS(TestExtRe)
public:
    int Re() override { return 1; }
    // The temporary handle raises the count of an object already being destroyed and lowers it
    // again at once. If that second drop to zero started destruction again, the object would be
    // torn down twice.
    ~TestExtRe() override { VekBaseUnknown_var self(static_cast<VekBaseUnknown*>(GetOwner())); }
};
VEK_DEFINE_CLASS(TestExtRe, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "CmReentrant", "VekTest")
static VekFillDictionary reEntry(TestExtRe::MetaObject(), VekITestRe::MetaObject(), &VekCreateExtension<TestExtRe>,
                                 nullptr, 1);

// A second destruction would lower the counter once too often, leaving it at before - 1. The entry
// used here is reEntry, made at namespace scope, so the fixture's setup is not needed.
TEST(ComponentLifetime, ReferenceTakenDuringDestructionDoesNotDestroyTwice) {
    const int before = TestObject::alive;
    {
        VekBaseUnknown_var obj = VekBaseUnknown_var::Adopt(new TestObject("CmReentrant"));
        VekITestRe_var re = obj;
        ASSERT_TRUE(re);
    }
    EXPECT_EQ(TestObject::alive, before);
}

TEST(Handles, NullHandlesAndCasts) {
    VekBaseUnknown_var empty;
    EXPECT_FALSE(empty);
    EXPECT_TRUE(empty == nullptr);
    EXPECT_THROW(empty->AddRef(), VekNullHandleError);
    VekITestA_var fromNull(static_cast<VekBaseUnknown*>(nullptr));
    EXPECT_FALSE(fromNull);
    VekITestA_var fromEmpty = empty;
    EXPECT_FALSE(fromEmpty);
    // The second argument is merely a non-null address with no interface behind it, so the null on
    // the other side has to settle the answer before any call is made through it.
    EXPECT_FALSE(VekIsEqual(nullptr, reinterpret_cast<VekBaseUnknown*>(&empty)));
    EXPECT_TRUE(VekIsEqual(nullptr, nullptr));
}

TEST_F(ComponentModelTest, HandleCopyMoveAndSelfAssignKeepTheCount) {
    auto* obj = new TestObject("CmTestBase");
    VekBaseUnknown_var owner = VekBaseUnknown_var::Adopt(obj);
    VekITestA_var a = owner;
    const ULONG base = obj->RefCount();
    VekITestA_var copy = a;
    EXPECT_EQ(obj->RefCount(), base + 1);
    // Moving hands the reference over, so the count stays at base + 1 and the source handle is
    // left empty.
    VekITestA_var moved = std::move(copy);
    EXPECT_EQ(obj->RefCount(), base + 1);
    EXPECT_FALSE(copy);
    // Self-assignment must not release the reference before taking it again, or the handle would
    // lose what it holds.
    moved = moved;
    EXPECT_EQ(obj->RefCount(), base + 1);
    // Detach gives the reference to the caller without releasing it, so the count does not change
    // until the explicit Release below.
    VekITestA* raw = moved.Detach();
    EXPECT_EQ(obj->RefCount(), base + 1);
    raw->Release();
    EXPECT_EQ(obj->RefCount(), base);
}

TEST_F(ComponentModelTest, WeakReferenceEmptiesWithTarget) {
    VekBaseUnknown_WR weak;
    VekBaseUnknown_WR copyOfWeak;
    {
        VekBaseUnknown_var obj = VekBaseUnknown_var::Adopt(new TestObject("CmTestBase"));
        VekITestA_var a = obj;
        // The weak reference does not count as an owner. When obj and a leave the block the object
        // is destroyed, and both weak references become empty, the copy on its own account.
        weak = a.get();
        copyOfWeak = weak;
        EXPECT_TRUE(VekIsEqual(weak.Get().get(), obj.get()));
        // Peek returns the very interface pointer that was stored, without going through a handle
        // as Get does.
        EXPECT_EQ(weak.Peek(), static_cast<VekBaseUnknown*>(a.get()));
    }
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_FALSE(weak.Get());
    EXPECT_EQ(copyOfWeak.Peek(), nullptr);
    VekBaseUnknown_WR none(nullptr);
    EXPECT_FALSE(none.IsAlive());
}

TEST_F(ComponentModelTest, WeakReferenceToAForwarderEmptiesWhenTheForwarderGoes) {
    VekBaseUnknown_var owner = VekBaseUnknown_var::Adopt(new TestObject("CmTestBase"));
    VekBaseUnknown_WR weak;
    {
        VekITestC_var c = owner;
        // Tracks the forwarder, not the object behind it. Releasing c ends the forwarder while
        // owner still holds the object.
        weak = c.get();
        EXPECT_TRUE(weak.IsAlive());
    }
    EXPECT_FALSE(weak.IsAlive());  // the object lives on, its forwarder does not
    EXPECT_EQ(weak.Peek(), nullptr);
}

TEST_F(ComponentModelTest, ComponentStateReachesExtensionsAndNullness) {
    auto* obj = new TestObject("CmTestBase");
    VekBaseUnknown_var owner = VekBaseUnknown_var::Adopt(obj);
    VekITestA_var a = owner;
    EXPECT_FALSE(a->IsNull());
    EXPECT_EQ(obj->SetComponentState(VekBaseUnknown::ComponentDeleted), S_OK);
    // The handle itself is not empty: the extension reports the state of its object, so marking
    // the object deleted makes every interface say null, and setting it back to existing undoes
    // that.
    EXPECT_TRUE(a->IsNull());
    EXPECT_TRUE(owner->IsNull());
    EXPECT_EQ(obj->SetComponentState(VekBaseUnknown::ComponentExisting), S_OK);
    EXPECT_FALSE(a->IsNull());
}

namespace {

// Extensions told of their object's state change: the first throws, as host code may.
struct StateJournal {
    // One list for the two extensions and the object, so it records the order of the calls as well
    // as the fact that they came.
    static inline std::vector<std::string> told;
};
class TestThrowingStateExt : public VekExtension {
public:
    HRESULT ChangeComponentState(int, int to, VekBaseUnknown*) override {
        // Written before the throw, so the journal shows that this extension was reached.
        StateJournal::told.push_back("thrower " + std::to_string(to));
        throw 7;
    }
};
class TestQuietStateExt : public VekExtension {
public:
    HRESULT ChangeComponentState(int, int to, VekBaseUnknown*) override {
        StateJournal::told.push_back("quiet " + std::to_string(to));
        return S_OK;
    }
};
class TestStateObject : public VekBaseObject {
public:
    HRESULT ChangeComponentState(int, int to, VekBaseUnknown*) override {
        StateJournal::told.push_back("object " + std::to_string(to));
        return S_OK;
    }
};

}  // namespace

TEST(ComponentState, AThrowingExtensionLetsTheOthersAndTheObjectHearThenThrowsOnce) {
    auto object = VekVar<TestStateObject>::Adopt(new TestStateObject());
    // The meta-class serves only as the key for the binding; the lambda supplies an extension of a
    // different class, which has no meta-class of its own. The thrower is bound first so that
    // there are still others to tell after it throws.
    ASSERT_NE(VekFindOrBindExtension(object.get(), TestExtAB::MetaObject(),
                                     [] { return static_cast<VekExtension*>(new TestThrowingStateExt); }),
              nullptr);
    ASSERT_NE(VekFindOrBindExtension(object.get(), TestExtB2::MetaObject(),
                                     [] { return static_cast<VekExtension*>(new TestQuietStateExt); }),
              nullptr);
    StateJournal::told.clear();
    int thrown = 0;
    try {
        (void)object->SetComponentState(VekBaseUnknown::ComponentDeleted);
    } catch (int) {
        ++thrown;
    }
    EXPECT_EQ(thrown, 1);
    // All three were told in binding order with the object last, and the exception came out only
    // afterwards. The 1 in each entry is the new state passed as to.
    EXPECT_EQ(StateJournal::told, (std::vector<std::string>{"thrower 1", "quiet 1", "object 1"}));
    // The new state holds even though SetComponentState ended with an exception.
    EXPECT_TRUE(object->IsNull());
}
