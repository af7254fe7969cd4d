// The identity hash table: Put and Get by implementation object, null values, dead keys, growth.
#include <gtest/gtest.h>

#include <vector>

#include "VekAssert.h"
#include "VekHashObject.h"

namespace {

// The smallest object that can be a key or a value. With a protected destructor it can live only
// on the heap, under its reference count.
class HashItem : public VekBaseObject {
public:
    const VekMetaClass* GetLookupType() const override { return VekDeclareLateType("HashObjectTestType"); }

protected:
    ~HashItem() override = default;
};

// Adopt takes over the reference that new gives, so the returned variable is the sole owner and
// dropping it destroys the object.
VekBaseUnknown_var NewItem() { return VekBaseUnknown_var::Adopt(new HashItem()); }

TEST(HashObject, PutsAndGetsByIdentityAndRemembersNullValues) {
    VekHashObject table(1001);
    const VekBaseUnknown_var key = NewItem(), other = NewItem(), value = NewItem(), second = NewItem();
    EXPECT_EQ(table.Get(key.get()), nullptr);
    ASSERT_TRUE(table.Put(key.get(), value.get()));
    EXPECT_EQ(table.Get(key.get()), value.get());
    EXPECT_EQ(table.Get(other.get()), nullptr);
    ASSERT_TRUE(table.Put(key.get(), second.get()));  // replaces
    EXPECT_EQ(table.Get(key.get()), second.get());
    ASSERT_TRUE(table.Put(key.get(), nullptr));  // forgets, the only removal there is
    EXPECT_EQ(table.Get(key.get()), nullptr);
    // Putting null clears the value but keeps the entry, so the size stays 1 and does not go back
    // to 0.
    EXPECT_EQ(table.Size(), 1u);

    VekAssertionLog::Instance().Clear();
    EXPECT_FALSE(table.Put(nullptr, value.get()));
    EXPECT_EQ(VekAssertionLog::Instance().Count("ON POINTER ", ""), 1);
    EXPECT_EQ(table.Get(nullptr), nullptr);
}

TEST(HashObject, KeepsNothingAliveAndForgetsWhatDied) {
    VekHashObject table(7);
    VekBaseUnknown_WR watchedKey, watchedValue;
    const VekBaseUnknown_var liveKey = NewItem();
    {
        const VekBaseUnknown_var key = NewItem(), value = NewItem();
        watchedKey = key.get();
        watchedValue = value.get();
        ASSERT_TRUE(table.Put(key.get(), value.get()));
        ASSERT_TRUE(table.Put(liveKey.get(), value.get()));
    }
    // The block held the only references to both objects. They die with it although the table
    // still had entries for them, so the table owns neither keys nor values.
    EXPECT_FALSE(watchedKey.IsAlive());
    EXPECT_FALSE(watchedValue.IsAlive());
    EXPECT_EQ(table.Get(liveKey.get()), nullptr);  // its value died
    // An object made where a dead key lived is another object: it finds nothing until it is put.
    for (int i = 0; i < 50; ++i) {
        // Each object is released at the end of its round, which makes it likely that addresses
        // are reused, including that of the dead key.
        const VekBaseUnknown_var fresh = NewItem();
        EXPECT_EQ(table.Get(fresh.get()), nullptr);
    }
}

TEST(HashObject, GrowsPastItsFirstBucketCount) {
    VekHashObject table(1001);
    const std::size_t first = table.BucketCount();
    EXPECT_GE(first, 1001u);
    std::vector<VekBaseUnknown_var> keys;
    for (int i = 0; i < 20000; ++i) {
        keys.push_back(NewItem());
        // All keys share the first key as their value, and the vector keeps everything alive, so
        // no entry dies during the growth.
        ASSERT_TRUE(table.Put(keys.back().get(), keys.front().get()));
    }
    EXPECT_GT(table.BucketCount(), first);
    // With 20000 entries at least 10000 buckets are needed, an average of no more than two per
    // bucket.
    EXPECT_GE(table.BucketCount(), table.Size() / 2);  // chains stay short
    EXPECT_EQ(table.Get(keys[12345].get()), keys.front().get());
}

}  // namespace
