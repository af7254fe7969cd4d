// Delegation: an object answers through its delegates what it answers neither itself nor through the dictionary.
#include <gtest/gtest.h>

#include "VekClass.h"
#include "VekExtension.h"
#include "VekList.h"
#include "VekWeakRef.h"

namespace {

inline constexpr VekIID IID_VekIDelegateProbe = VekIID::Parse("{0B7A3C51-2D4E-4F60-8A91-C3D5E7F90A12}");
inline constexpr VekIID IID_VekIOwnProbe = VekIID::Parse("{0B7A3C51-2D4E-4F60-8A91-C3D5E7F90A13}");

// Both probe interfaces offer a number as their answer, 1 from the delegator's extension and 2
// from the target's, so a test can tell which side replied.
class VekIDelegateProbe : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIDelegateProbe)
public:
    virtual int Which() = 0;
};
VEK_DEFINE_INTERFACE(VekIDelegateProbe, "VekTest")
VEK_DECLARE_HANDLE(VekIDelegateProbe);

class VekIOwnProbe : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIOwnProbe)
public:
    virtual int Which() = 0;
};
VEK_DEFINE_INTERFACE(VekIOwnProbe, "VekTest")
VEK_DECLARE_HANDLE(VekIOwnProbe);

// Objects of two late types: a delegator that answers VekIOwnProbe only, a target that answers both probes.
class TypedObject : public VekBaseObject {
public:
    // Keeps the pointer and not a copy of the text, so the string must outlive the object. The
    // literals passed below do.
    explicit TypedObject(const char* type) : type_(type) {}
    // The type name, not the C++ class, decides which dictionary entries apply. Two objects of
    // this one class can therefore behave as different types.
    const VekMetaClass* GetLookupType() const override { return VekDeclareLateType(type_); }

protected:
    ~TypedObject() override = default;

private:
    const char* type_;
};

class DelegatorProbe : public VekImplements<VekExtension, VekIOwnProbe> {
    VEK_DECLARE_CLASS(DelegatorProbe)
public:
    int Which() override { return 1; }
};
// The type name here must match the one MakeDelegator passes, or the extension is not found for
// its objects.
VEK_DEFINE_CLASS(DelegatorProbe, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "DelegatorTestType",
                 "VekTest")

class TargetProbe : public VekImplements<VekExtension, VekIOwnProbe, VekIDelegateProbe> {
    VEK_DECLARE_CLASS(TargetProbe)
public:
    int Which() override { return 2; }
};
VEK_DEFINE_CLASS(TargetProbe, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "DelegateTargetTestType",
                 "VekTest")

const VekFillDictionary delegatorRow(DelegatorProbe::MetaObject(), VekIOwnProbe::MetaObject(),
                                     &VekCreateExtension<DelegatorProbe>, nullptr, 1);
// The target has a row for both interfaces, the delegator has one for VekIOwnProbe alone. That gap
// is what delegation has to fill. The rows are namespace objects, so they are set up before the
// tests run.
const VekFillDictionary targetOwnRow(TargetProbe::MetaObject(), VekIOwnProbe::MetaObject(),
                                     &VekCreateExtension<TargetProbe>, nullptr, 1);
const VekFillDictionary targetDelegateRow(TargetProbe::MetaObject(), VekIDelegateProbe::MetaObject(),
                                          &VekCreateExtension<TargetProbe>, nullptr, 1);

VekBaseUnknown_var MakeDelegator() { return VekBaseUnknown_var::Adopt(new TypedObject("DelegatorTestType")); }
VekBaseUnknown_var MakeTarget() { return VekBaseUnknown_var::Adopt(new TypedObject("DelegateTargetTestType")); }

TEST(Delegation, TheDelegateAnswersOnlyWhatTheObjectDoesNot) {
    VekBaseUnknown_var delegator = MakeDelegator();
    VekBaseUnknown_var target = MakeTarget();
    // Without a delegate the query comes back as an empty handle, which proves that the later
    // answer comes through the target.
    EXPECT_FALSE(VekIDelegateProbe_var(delegator));
    ASSERT_EQ(delegator->AddDelegatedInterface(target.get()), S_OK);

    VekIDelegateProbe_var reached(delegator);
    ASSERT_TRUE(reached);
    EXPECT_EQ(reached->Which(), 2);
    // The handle belongs to the target: going back to the implementation does not return to the
    // delegator that was asked.
    EXPECT_EQ(reached->GetImpl(), target.get());
    // What the dictionary gives the object itself stays its own.
    VekIOwnProbe_var own(delegator);
    ASSERT_TRUE(own);
    // The target could answer this interface too, with 2. Getting 1 shows that the object's own
    // extension is asked before its delegates.
    EXPECT_EQ(own->Which(), 1);
    EXPECT_EQ(own->GetImpl(), delegator.get());
}

TEST(Delegation, ADelegateIsListedOnceAndHeldWeakly) {
    VekBaseUnknown_var delegator = MakeDelegator();
    VekBaseUnknown_var target = MakeTarget();
    ASSERT_EQ(delegator->AddDelegatedInterface(target.get()), S_OK);
    // Through another interface of the same target: the same delegate.
    VekIOwnProbe_var targetOwn(target);
    // The pointer differs from the one added first, but its implementation is the same, so nothing
    // is added and S_FALSE says so.
    EXPECT_EQ(delegator->AddDelegatedInterface(targetOwn.get()), S_FALSE);
    VekListValVekBaseUnknown_var listed;
    ASSERT_EQ(delegator->ListDelegatedInterface(listed), S_OK);
    ASSERT_EQ(listed.Size(), 1);
    EXPECT_EQ(listed[1].get(), target.get());

    VekBaseUnknown_WR watch(target.get());
    // The interface handle, the list and the target handle each hold a strong reference. They must
    // be gone before the weak reference can tell whether the delegator holds one as well.
    targetOwn = nullptr;
    listed.RemoveAll();
    target = nullptr;
    EXPECT_FALSE(watch.IsAlive()) << "the delegator kept its delegate alive";
    // A dead delegate is passed over, so the query ends empty as it did before the delegate was
    // added.
    EXPECT_FALSE(VekIDelegateProbe_var(delegator));
    ASSERT_EQ(delegator->ListDelegatedInterface(listed), S_OK);
    EXPECT_EQ(listed.Size(), 0);
}

TEST(Delegation, RefusedDelegatesAndMutualDelegation) {
    VekBaseUnknown_var a = MakeDelegator();
    VekBaseUnknown_var b = MakeDelegator();
    EXPECT_EQ(a->AddDelegatedInterface(nullptr), E_INVALIDARG);
    // An object cannot be its own delegate. A longer circle, as a to b and back to a, is accepted
    // below, so the query itself has to stop.
    EXPECT_EQ(a->AddDelegatedInterface(a.get()), E_INVALIDARG);
    ASSERT_EQ(a->AddDelegatedInterface(b.get()), S_OK);
    ASSERT_EQ(b->AddDelegatedInterface(a.get()), S_OK);
    // Neither answers it: the question goes round once and comes back empty.
    EXPECT_FALSE(VekIDelegateProbe_var(a));
    EXPECT_FALSE(VekIDelegateProbe_var(b));
}

}  // namespace
