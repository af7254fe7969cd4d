#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekClass.h"
#include "VekDictionary.h"
#include "VekExtension.h"
#include "VekTie.h"
#include "VekVar.h"
#include "VekWeakRef.h"

// A small counting fixture: objects of a test late type with extensions bound through the dictionary.
inline constexpr VekIID IID_VekITestA = VekIID::Parse("{11111111-2222-3333-4444-555555555501}");
inline constexpr VekIID IID_VekITestB = VekIID::Parse("{11111111-2222-3333-4444-555555555502}");
inline constexpr VekIID IID_VekITestC = VekIID::Parse("{11111111-2222-3333-4444-555555555503}");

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
VEK_DEFINE_INTERFACE(VekITestA, "VekTest")
VEK_DEFINE_INTERFACE(VekITestB, "VekTest")
VEK_DEFINE_INTERFACE(VekITestC, "VekTest")
VEK_DECLARE_HANDLE(VekITestA);
VEK_DECLARE_HANDLE(VekITestB);
VEK_DECLARE_HANDLE(VekITestC);

class TestObject : public VekBaseObject {
public:
    explicit TestObject(const char* lateType) : type_(VekDeclareLateType(lateType)) { ++alive; }
    const VekMetaClass* GetLookupType() const override { return type_; }
    static inline int alive = 0;

protected:
    ~TestObject() override { --alive; }

private:
    const VekMetaClass* type_;
};

class TestExtAB : public VekImplements<VekExtension, VekITestA, VekITestB> {
    VEK_DECLARE_CLASS(TestExtAB)
public:
    int Counter() override { return counter_; }
    void Bump() override { ++counter_; }
    int Value() override { return 7; }

private:
    int counter_ = 0;
};
VEK_DEFINE_CLASS(TestExtAB, 2, VekExtension::MetaObject(), "CmTestBase", "VekTest")

class TestExtB2 : public VekImplements<VekExtension, VekITestB> {
    VEK_DECLARE_CLASS(TestExtB2)
public:
    int Value() override { return 42; }
};
VEK_DEFINE_CLASS(TestExtB2, 4, VekITestB::MetaObject(), "CmTestDerived", "VekTest")

class TestTieC : public VekTie<VekITestC, TestExtAB> {
public:
    using VekTie::VekTie;
    int Twice() override { return 2 * Target()->Counter(); }
};

class ComponentModelTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        const VekMetaClass* base = VekDeclareLateType("CmTestBase");
        const VekMetaClass* mid = VekDeclareLateType("CmTestMid", base);
        VekDeclareLateType("CmTestDerived", mid);
        static VekFillDictionary a(TestExtAB::MetaObject(), VekITestA::MetaObject(), &VekCreateExtension<TestExtAB>,
                                   nullptr, 1);
        static VekFillDictionary b(TestExtAB::MetaObject(), VekITestB::MetaObject(), &VekCreateExtension<TestExtAB>,
                                   nullptr, 1);
        static VekFillDictionary b2(TestExtB2::MetaObject(), VekITestB::MetaObject(),
                                    &VekCreateExtension<TestExtB2>, nullptr, 1);
        static VekFillDictionary c(TestExtAB::MetaObject(), VekITestC::MetaObject(),
                                   &VekCreateUnlinkedTie<TestTieC, TestExtAB>, nullptr, 1, VekBinding::TieUnlinked);
    }
};

TEST_F(ComponentModelTest, IdentityAndCounting) {
    {
        auto* obj = new TestObject("CmTestMid");
        VekBaseUnknown_var owner = VekBaseUnknown_var::Adopt(obj);
        ASSERT_EQ(TestObject::alive, 1);
        VekITestA_var a = owner;
        VekITestB_var b = a;
        ASSERT_TRUE(a);
        ASSERT_TRUE(b);
        EXPECT_EQ(b->Value(), 7);
        a->Bump();
        a->Bump();
        VekITestA_var again = owner;
        EXPECT_EQ(again.get(), a.get());
        EXPECT_EQ(again->Counter(), 2);
        EXPECT_EQ(obj->RefCount(), 4u);
        VekBaseUnknown_var ua = VekVar<VekBaseUnknown>(static_cast<VekBaseUnknown*>(a.get()));
        void* canon = nullptr;
        ASSERT_EQ(a->QueryInterface(IID_VekBaseUnknown, &canon), S_OK);
        EXPECT_EQ(canon, static_cast<VekBaseUnknown*>(obj));
        static_cast<VekBaseUnknown*>(canon)->Release();
        EXPECT_TRUE(VekIsEqual(a.get(), b.get()));
        VekITestC_var c1 = owner;
        VekITestC_var c2 = owner;
        ASSERT_TRUE(c1);
        EXPECT_NE(c1.get(), c2.get());
        EXPECT_EQ(c1->Twice(), 4);
        EXPECT_TRUE(VekIsEqual(c1.get(), a.get()));
    }
    EXPECT_EQ(TestObject::alive, 0);
}

TEST_F(ComponentModelTest, DerivedTypeEntryTakesPrecedence) {
    VekBaseUnknown_var derived = VekBaseUnknown_var::Adopt(new TestObject("CmTestDerived"));
    VekITestB_var b = derived;
    ASSERT_TRUE(b);
    EXPECT_EQ(b->Value(), 42);
    VekITestA_var a = derived;
    ASSERT_TRUE(a);
    VekBaseUnknown_var unknown = VekBaseUnknown_var::Adopt(new TestObject("CmTestUnrelated"));
    VekITestA_var none = unknown;
    EXPECT_FALSE(none);
    EXPECT_THROW(none->Counter(), VekNullHandleError);
}

TEST_F(ComponentModelTest, WeakReferenceEmptiesWithTarget) {
    VekBaseUnknown_WR weak;
    {
        VekBaseUnknown_var obj = VekBaseUnknown_var::Adopt(new TestObject("CmTestBase"));
        VekITestA_var a = obj;
        weak = a.get();
        EXPECT_TRUE(weak.Get());
    }
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_FALSE(weak.Get());
}

TEST(AssertionFormat, Basic) {
    auto line = VekFormatAssertion("ON POINTER ", "NULL handler", "f.cpp", 12);
    EXPECT_EQ(line, ">> ASSERTION FAILED ON POINTER : NULL handler [File: f.cpp:  12].<<\n");
}
