/*
 * Drives the hash table through puts, finds, removals and growth, checking counts, bucket numbers
 * and returned pointers. Keys and values go in as pointers, so tests that own nothing pass false
 * for both flags and keep the objects on the stack, while the ownership tests hand over heap
 * objects. Deletions add up in one global that the fixture zeroes before each test, so totals can
 * be compared exactly.
 */
#include "core/base/myclasshashtable.h"

#include <gtest/gtest.h>

#include "core/base/mystring.h"

namespace {

int g_deleted = 0;

// A value that counts its deletions.
class counted : public mystring {
 public:
  using mystring::mystring;
  ~counted() override { ++g_deleted; }
};

class HashTable : public ::testing::Test {
 protected:
  void SetUp() override { g_deleted = 0; }
};

TEST_F(HashTable, GrowsBeforeTheNinthEntry) {
  myclasshashtable<mystring> t(false, false);
  EXPECT_EQ(t.bucket_count(), 11u);
  // The thresholds fit a load factor of 0.75 rounded down: 11 buckets give 8, and 23 give 17.
  EXPECT_EQ(t.threshold(), 8);
  mystring keys[40];
  mystring value("v");
  for (int i = 0; i < 8; ++i) {
    keys[i].append_int(i);
    t.put(&keys[i], &value);
  }
  EXPECT_EQ(t.bucket_count(), 11u);
  keys[8].append_int(8);
  t.put(&keys[8], &value);
  EXPECT_EQ(t.bucket_count(), 23u);
  EXPECT_EQ(t.threshold(), 17);
  EXPECT_EQ(t.count(), 9u);
  // Entry 18 brings 47 buckets with threshold 35, entry 36 brings 95, and 40 entries stay below
  // the next step.
  for (int i = 9; i < 40; ++i) {
    keys[i].append_int(i);
    t.put(&keys[i], &value);
  }
  EXPECT_EQ(t.bucket_count(), 95u);  // 11, 23, 47, 95
  for (int i = 0; i < 40; ++i) {
    mystring probe;
    probe.append_int(i);
    mystring* out = nullptr;
    EXPECT_TRUE(t.find(&probe, &out)) << i;  // found by equal content after every rehash
    EXPECT_EQ(out, &value);
  }
}

TEST_F(HashTable, PutReplacesAndReturnsOldValue) {
  myclasshashtable<mystring> t(false, false);
  mystring key("k"), same("k"), v1("1"), v2("2");
  EXPECT_EQ(t.put(&key, &v1), nullptr);
  EXPECT_EQ(t.put(&same, &v2), &v1);
  EXPECT_EQ(t.count(), 1u);
  // A null value is refused: the result is null and the stored v2 stays, as the find below shows.
  EXPECT_EQ(t.put(&key, nullptr), nullptr);
  EXPECT_EQ(t.count(), 1u);
  mystring* out = nullptr;
  EXPECT_TRUE(t.find(&key, &out));
  EXPECT_EQ(out, &v2);
}

TEST_F(HashTable, NegativeHashesLandInRange) {
  myclasshashtable<mystring> t(false, false);
  // Three signed bytes of -1 hash to -(961 + 31 + 1) = -993, whose plain remainder by 11 is
  // negative and no bucket index.
  mystring key("\xff\xff\xff");  // hash below zero
  ASSERT_LT(key.hash(), 0);
  mystring v("v");
  t.put(&key, &v);
  EXPECT_TRUE(t.find(&key, nullptr));
  EXPECT_TRUE(t.remove(&key));
  EXPECT_FALSE(t.remove(&key));
  EXPECT_EQ(t.count(), 0u);
}

TEST_F(HashTable, OwnedValuesAreDeletedOnRemoveClearAndDestruction) {
  mystring k1("a"), k2("b"), k3("c");
  {
    myclasshashtable<counted> t(false, true);
    t.put(&k1, new counted("1"));
    t.put(&k2, new counted("2"));
    t.put(&k3, new counted("3"));
    EXPECT_TRUE(t.remove(&k1));
    EXPECT_EQ(g_deleted, 1);
    t.clear();
    EXPECT_EQ(g_deleted, 3);
    EXPECT_EQ(t.count(), 0u);
    // Left in the table on purpose, so that the fourth deletion can come only from the destructor.
    t.put(&k1, new counted("4"));
  }
  EXPECT_EQ(g_deleted, 4);
}

TEST_F(HashTable, KeyThatIsItsOwnValueIsDeletedOnce) {
  {
    myclasshashtable<counted> t(true, true);
    auto* both = new counted("self");
    // Both flags are true and both pointers are the same, so freeing key and value separately
    // would delete the object twice.
    t.put(both, both);
    auto* also = new counted("other");
    t.put(also, also);
    mystring probe("self");  // not counted
    EXPECT_TRUE(t.remove(&probe));
    EXPECT_EQ(g_deleted, 1);
  }
  EXPECT_EQ(g_deleted, 2);
  {
    // Owning only values: a self-keyed entry is still freed by remove.
    myclasshashtable<counted> t(false, true);
    auto* both = new counted("x");
    t.put(both, both);
    mystring probe("x");
    t.remove(&probe);
  }
  EXPECT_EQ(g_deleted, 3);
}

TEST_F(HashTable, InitWithZeroBucketsUsesOne) {
  myclasshashtable<mystring> t(false, false);
  t.init(0, 0.75f);
  EXPECT_EQ(t.bucket_count(), 1u);
  EXPECT_EQ(t.threshold(), 0);
  mystring k("k"), v("v");
  t.put(&k, &v);  // count 0 >= threshold 0: grows to 3 first
  EXPECT_EQ(t.bucket_count(), 3u);
  EXPECT_TRUE(t.find(&k, nullptr));
}

}  // namespace
