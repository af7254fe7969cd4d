/*
 * Exercises a table of source and copy pairs that can be searched from either side. Append adds a
 * pair, IsAssociatedTo goes from source to copy, WasAssociatedTo goes back, and the lists and
 * GetPair give the pairs in the order they were added. The tests also show that lookups go by
 * implementation object and that the table keeps its objects alive until RemoveAll.
 */
#include <gtest/gtest.h>

#include "VekAssert.h"
#include "VekBaseObject.h"
#include "VekBaseUnknown_Associations.h"
#include "VekExtension.h"
#include "VekWeakRef.h"

namespace {

class Item : public VekBaseObject {};

class AssociationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        VekAssertionLog::Instance().Clear();
        // Adopt takes over the reference from new, so items_ holds the sole reference to each
        // object until a test hands it on.
        for (auto& v : items_) v = VekBaseUnknown_var::Adopt(new Item);
    }
    VekBaseUnknown_var items_[4];
};

}  // namespace

TEST_F(AssociationsTest, FindsCopiesAndSourcesInOrder) {
    VekBaseUnknown_Associations table;
    ASSERT_EQ(table.Append(items_[0].get(), items_[1].get()), S_OK);
    ASSERT_EQ(table.Append(items_[2].get(), items_[3].get()), S_OK);
    EXPECT_EQ(table.Size(), 2);
    EXPECT_EQ(table.IsAssociatedTo(items_[0].get()).get(), items_[1].get());
    EXPECT_EQ(table.IsAssociatedTo(items_[2].get()).get(), items_[3].get());
    EXPECT_EQ(table.WasAssociatedTo(items_[3].get()).get(), items_[2].get());
    EXPECT_FALSE(table.IsAssociatedTo(items_[1].get()));  // a copy is no source
    EXPECT_FALSE(table.WasAssociatedTo(items_[0].get()));
    VekListValVekBaseUnknown_var copies, sources;
    table.GetPastedObjects(copies);
    table.GetExtractedObjects(sources);
    ASSERT_EQ(copies.Size(), 2);
    // Lists and pairs count from 1, so the second pair is at index 2 and index 3 is already out of
    // range.
    EXPECT_EQ(copies[1].get(), items_[1].get());
    EXPECT_EQ(copies[2].get(), items_[3].get());
    EXPECT_EQ(sources[2].get(), items_[2].get());
    VekBaseUnknown_var from, to;
    EXPECT_EQ(table.GetPair(2, from, to), S_OK);
    EXPECT_EQ(from.get(), items_[2].get());
    // The two variables still hold the second pair here; a refused index must clear them rather
    // than leave the old objects.
    EXPECT_EQ(table.GetPair(3, from, to), E_INVALIDARG);
    EXPECT_FALSE(from);
    EXPECT_FALSE(to);
}

TEST_F(AssociationsTest, LooksUpByImplementationObject) {
    class Ext : public VekExtension {};
    auto* source = static_cast<VekBaseObject*>(items_[0].get());
    // The extension is a separate object with its own address, bound to the source. Looking it up
    // must lead back to the implementation under which the pair was stored.
    VekExtension* ext =
        VekFindOrBindExtension(source, VekExtension::MetaObject(), [] { return static_cast<VekExtension*>(new Ext); });
    VekBaseUnknown_Associations table;
    table.Append(items_[0].get(), items_[1].get());
    EXPECT_EQ(table.IsAssociatedTo(ext).get(), items_[1].get());
}

TEST_F(AssociationsTest, HoldsItsObjectsAndRefusesNulls) {
    VekBaseUnknown_Associations table;
    // The weak reference watches the object without keeping it alive, so it shows who else does.
    VekBaseUnknown_WR watch(items_[1].get());
    table.Append(items_[0].get(), items_[1].get());
    // This drops the last reference outside the table. The object now lives through the table
    // alone and dies with RemoveAll.
    items_[1] = nullptr;
    EXPECT_TRUE(watch.IsAlive());
    table.RemoveAll();
    EXPECT_FALSE(watch.IsAlive());
    EXPECT_EQ(table.Append(nullptr, items_[0].get()), E_INVALIDARG);
    EXPECT_EQ(table.Append(items_[0].get(), nullptr), E_INVALIDARG);
    // Each refused Append logs one pointer failure and adds no pair; the null lookups that follow
    // simply find nothing.
    EXPECT_EQ(VekAssertionLog::Instance().Count("ON POINTER ", ""), 2);
    EXPECT_EQ(table.Size(), 0);
    EXPECT_FALSE(table.IsAssociatedTo(nullptr));
    EXPECT_FALSE(table.WasAssociatedTo(nullptr));
}
