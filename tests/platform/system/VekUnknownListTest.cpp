// The platform's list of components and the cast of a component to one of its classes by meta-class.
#include <gtest/gtest.h>

#include "VekClass.h"
#include "VekExtension.h"
#include "VekSysStaticCast.h"
#include "VekUnknownList.h"
#include "VekWeakRef.h"

namespace {

// A minimal component whose lookup type is the late type that the extension classes below are
// defined on. That shared name is what lets a query on a ListItem find CastProbeExt.
class ListItem : public VekBaseObject {
public:
    const VekMetaClass* GetLookupType() const override { return VekDeclareLateType("UnknownListTestType"); }

protected:
    // Not public, so a ListItem cannot be deleted directly or placed on the stack; it goes when
    // its last reference is released.
    ~ListItem() override = default;
};

// Adopt takes over the reference the new object starts with. Adding another would leave the item
// alive after its last handle, and HoldsItsItems would fail.
VekBaseUnknown_var NewItem() { return VekBaseUnknown_var::Adopt(new ListItem()); }

// Returns a borrowed pointer, valid only while the list holds the item, because the local handle
// gives up its reference on return. A failed Item call gives null.
VekBaseUnknown* At(VekIUnknownList* list, unsigned int index) {
    VekBaseUnknown_var item;
    if (FAILED(list->Item(index, VekOut<VekBaseUnknown>(item)))) return nullptr;
    return item.get();  // the list keeps it alive
}

TEST(UnknownList, AddsAtZeroBasedPositionsAndRefusesOutsideThem) {
    VekIUnknownList_var list = VekUnknownList::Create();
    const VekBaseUnknown_var a = NewItem(), b = NewItem(), c = NewItem();
    ASSERT_EQ(list->Add(0, a.get()), S_OK);
    ASSERT_EQ(list->Add(1, c.get()), S_OK);
    // Position 1 is taken by c, so b goes in there and c moves to 2.
    ASSERT_EQ(list->Add(1, b.get()), S_OK);  // between a and c
    unsigned int count = 0;
    ASSERT_EQ(list->Count(&count), S_OK);
    ASSERT_EQ(count, 3u);
    EXPECT_EQ(At(list.get(), 0), a.get());
    EXPECT_EQ(At(list.get(), 1), b.get());
    EXPECT_EQ(At(list.get(), 2), c.get());

    // With three items, Add accepts 0 to 3, where 3 appends; 4 would leave a gap.
    EXPECT_EQ(list->Add(4, a.get()), E_INVALIDARG);
    EXPECT_EQ(list->Add(0, nullptr), E_INVALIDARG);
    // Starts non-null so that the check below proves a failed Item clears its output.
    VekBaseUnknown* out = a.get();
    EXPECT_EQ(list->Item(3, &out), E_INVALIDARG);
    EXPECT_EQ(out, nullptr);
    EXPECT_EQ(list->Remove(1), S_OK);
    EXPECT_EQ(At(list.get(), 1), c.get());
    // The removal moved c from 2 to 1 and left two items, so position 2 is now outside.
    EXPECT_EQ(list->Remove(2), E_INVALIDARG);
}

TEST(UnknownList, HoldsItsItems) {
    VekIUnknownList_var list = VekUnknownList::Create();
    VekBaseUnknown_WR watched;
    {
        // The handle ends with this block, which leaves the list as the only owner of the item.
        const VekBaseUnknown_var item = NewItem();
        watched = item.get();
        ASSERT_EQ(list->Add(0, item.get()), S_OK);
    }
    EXPECT_TRUE(watched.IsAlive());
    list = nullptr;
    EXPECT_FALSE(watched.IsAlive());
}

inline constexpr VekIID IID_VekICastProbe = VekIID::Parse("{0C6E2A94-3B71-4D58-A2F9-7E1D5B8C4A63}");
class VekICastProbe : public VekBaseUnknown {
    VEK_DECLARE_INTERFACE(VekICastProbe)
public:
    virtual int Value() = 0;
};
VEK_DEFINE_INTERFACE(VekICastProbe, "VekTest")
VEK_DECLARE_HANDLE(VekICastProbe);

class CastProbeExt : public VekImplements<VekExtension, VekICastProbe> {
    VEK_DECLARE_CLASS(CastProbeExt)
public:
    int Value() override { return 7; }
    // Not part of VekICastProbe, so it can be read only through a pointer to the class itself,
    // which is what the cast must deliver.
    int own = 42;
};
VEK_DEFINE_CLASS(CastProbeExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "UnknownListTestType",
                 "VekTest")
const VekFillDictionary probeRow(CastProbeExt::MetaObject(), VekICastProbe::MetaObject(),
                                 &VekCreateExtension<CastProbeExt>, nullptr, 1);

// Defined on the same late type as CastProbeExt but given no dictionary row here, so the cast has
// to tell the two classes apart.
class OtherExt : public VekExtension {
    VEK_DECLARE_CLASS(OtherExt)
};
VEK_DEFINE_CLASS(OtherExt, VekMetaClass::KindDataExtension, VekExtension::MetaObject(), "UnknownListTestType",
                 "VekTest")

TEST(SysStaticCast, FindsTheBoundExtensionBehindAnyInterfaceOfItsObject) {
    const VekBaseUnknown_var item = NewItem();
    EXPECT_EQ(VekSysStaticCast<CastProbeExt>(item.get()), nullptr);  // not bound yet
    // Building the handle queries the interface, and this creates and binds the extension. The
    // same cast that gave null a line earlier succeeds from here on.
    VekICastProbe_var probe(item);
    ASSERT_TRUE(probe);
    EXPECT_EQ(probe->Value(), 7);
    CastProbeExt* ext = VekSysStaticCast<CastProbeExt>(probe.get());
    ASSERT_NE(ext, nullptr);
    EXPECT_EQ(ext->own, 42);
    // Starting from the object or from the extension's interface must lead to the same extension
    // instance.
    EXPECT_EQ(VekSysStaticCast<CastProbeExt>(item.get()), ext);
    EXPECT_EQ(VekSysStaticCast<OtherExt>(probe.get()), nullptr);
    EXPECT_EQ(VekSysStaticCast<CastProbeExt>(nullptr), nullptr);
    // A class of implementation objects: the object itself when it is one.
    VekIUnknownList_var list = VekUnknownList::Create();
    EXPECT_NE(VekSysStaticCast<VekUnknownList>(list.get()), nullptr);
    EXPECT_EQ(VekSysStaticCast<VekUnknownList>(item.get()), nullptr);
}

}  // namespace
