// Weak references dropped while their own target is being destroyed, from each place that can hold one.
#include <gtest/gtest.h>

#include "VekClass.h"
#include "VekExtension.h"
#include "VekWeakRef.h"

namespace {

inline constexpr VekIID IID_VekIWeakProbe = VekIID::Parse("{5E1F0C2A-7B3D-4E8F-9A10-B2C3D4E5F601}");

class VekIWeakProbe : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekIWeakProbe)
public:
    virtual void Watch(VekBaseUnknown* target) = 0;
};
VEK_DEFINE_INTERFACE(VekIWeakProbe, "VekTest")
VEK_DECLARE_HANDLE(VekIWeakProbe);

// An object whose own destructor drops a weak reference to itself (a feature holding a record about itself).
class SelfWatchingObject : public VekBaseObject {
public:
    SelfWatchingObject() : self_(this) {}
    const VekMetaClass* GetLookupType() const override { return VekDeclareLateType("WeakRefTestType"); }

protected:
    ~SelfWatchingObject() override = default;

private:
    VekBaseUnknown_WR self_;
};

// An extension that watches its own object, dropped while the object's extensions go.
class WatchingExtension : public VekImplements<VekExtension, VekIWeakProbe> {
    VEK_DECLARE_CLASS(WatchingExtension)
public:
    void Watch(VekBaseUnknown* target) override { watched_ = target; }

private:
    VekBaseUnknown_WR watched_;
};
VEK_DEFINE_CLASS(WatchingExtension, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "WeakRefTestType",
                 "VekTest")

const VekFillDictionary watchingRow(WatchingExtension::MetaObject(), VekIWeakProbe::MetaObject(),
                                    &VekCreateExtension<WatchingExtension>, nullptr, 1);

}  // namespace

TEST(WeakReference, DroppedByTheTargetsOwnDestructor) {
    VekBaseUnknown_WR outside;
    {
        auto obj = VekBaseUnknown_var::Adopt(new SelfWatchingObject());
        outside = obj.get();
        ASSERT_TRUE(outside.IsAlive());
    }
    EXPECT_FALSE(outside.IsAlive());
    EXPECT_FALSE(outside.Get());
}

TEST(WeakReference, DroppedByAnExtensionOfTheTarget) {
    VekBaseUnknown_WR outside;
    {
        auto obj = VekBaseUnknown_var::Adopt(new SelfWatchingObject());
        VekIWeakProbe_var probe(obj);
        ASSERT_TRUE(probe);
        probe->Watch(obj.get());
        outside = probe.get();
    }
    EXPECT_FALSE(outside.IsAlive());
}

TEST(WeakReference, OnlyWeakReferenceOutlivesTarget) {
    auto* raw = new SelfWatchingObject();
    VekBaseUnknown_WR weak(raw);
    VekBaseUnknown_WR copy = weak;
    raw->Release();
    EXPECT_FALSE(weak.IsAlive());
    EXPECT_FALSE(copy.Get());
    copy = weak;
    EXPECT_EQ(copy.Peek(), nullptr);
}
