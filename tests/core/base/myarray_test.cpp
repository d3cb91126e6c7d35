#include "core/base/myarray.h"

#include <gtest/gtest.h>

#include <vector>

#include "core/base/myclassarray.h"
#include "core/base/mystack.h"
#include "core/base/mystring.h"

namespace {

std::vector<int> g_freed;
void record_free(int* item) { g_freed.push_back(*item); }

std::vector<int> items(const myarray<int>& a) {
  std::vector<int> v;
  for (uint32_t i = 0; i < a.count(); ++i) v.push_back(a[i]);
  return v;
}

class MyArray : public ::testing::Test {
 protected:
  void SetUp() override { g_freed.clear(); }
};

TEST_F(MyArray, GrowsInStepsOfFiveKeepingOneSlotFree) {
  myarray<int> a;
  std::vector<uint32_t> caps;
  for (int i = 0; i < 16; ++i) {
    ASSERT_TRUE(a.append(&i, 1));
    caps.push_back(a.capacity());
  }
  EXPECT_EQ(caps[0], 6u);
  EXPECT_EQ(caps[5], 11u);   // the sixth item fills the one free slot
  EXPECT_EQ(caps[10], 16u);
  EXPECT_EQ(caps[15], 21u);
  EXPECT_FALSE(a.append(nullptr, 1));
  int x = 0;
  EXPECT_FALSE(a.append(&x, 0));
  EXPECT_FALSE(a.grow(0));
}

TEST_F(MyArray, InsertRemoveReplaceBounds) {
  myarray<int> a(record_free);
  const int init[] = {1, 2, 3, 4, 5};
  a.append(init, 5);
  const int two[] = {8, 9};
  EXPECT_FALSE(a.insert(5, two, 2));  // at count: that is an append
  EXPECT_TRUE(a.insert(1, two, 2));
  EXPECT_EQ(items(a), (std::vector<int>{1, 8, 9, 2, 3, 4, 5}));

  EXPECT_TRUE(a.remove(5, 10));  // cut to the rest
  EXPECT_EQ(items(a), (std::vector<int>{1, 8, 9, 2, 3}));
  EXPECT_EQ(g_freed, (std::vector<int>{4, 5}));
  EXPECT_FALSE(a.remove(5, 1));
  EXPECT_FALSE(a.remove(0, 0));

  g_freed.clear();
  const int three[] = {70, 71, 72};
  EXPECT_TRUE(a.replace(4, three, 3));  // one overwritten, two added
  EXPECT_EQ(g_freed, (std::vector<int>{3}));
  EXPECT_EQ(items(a), (std::vector<int>{1, 8, 9, 2, 70, 71, 72}));
  EXPECT_FALSE(a.replace(7, three, 1));

  int got = 0;
  EXPECT_FALSE(a.get(7, &got));
  EXPECT_TRUE(a.get(6, &got));
  EXPECT_EQ(got, 72);
  const int v = 5;
  g_freed.clear();
  EXPECT_TRUE(a.set(0, &v));  // set does not free the old item
  EXPECT_TRUE(g_freed.empty());
  EXPECT_FALSE(a.set(7, &v));

  a.clear();
  EXPECT_EQ(g_freed, (std::vector<int>{5, 8, 9, 2, 70, 71, 72}));
  EXPECT_EQ(a.capacity(), 0u);
  EXPECT_TRUE(a.append(&v, 1));  // usable after clear
}

TEST_F(MyArray, WriteCopiesWithoutMovingTail) {
  myarray<int> a;
  const int init[] = {1, 2, 3};
  a.append(init, 3);
  const int two[] = {7, 8};
  EXPECT_TRUE(a.write(1, two, 2));
  EXPECT_EQ(items(a), (std::vector<int>{1, 7, 8, 0, 0}));
  EXPECT_FALSE(a.write(5, two, 1));
}

TEST_F(MyArray, HeapSortOrdersAndMarksSorted) {
  myarray<int> a;
  int x = 5;
  EXPECT_FALSE(a.sort());
  a.append(&x, 1);
  EXPECT_TRUE(a.sort());
  EXPECT_TRUE(a.sorted());
  a.clear();

  const int two[] = {9, 3};
  a.append(two, 2);
  ASSERT_TRUE(a.sort());
  EXPECT_EQ(items(a), (std::vector<int>{3, 9}));

  // Random data of many sizes: byte order of little-endian ints equals value
  // order for small non-negative values only, so keep them below 256.
  uint32_t seed = 12345;
  for (int n = 2; n < 60; ++n) {
    myarray<int> b;
    std::vector<int> ref;
    for (int i = 0; i < n; ++i) {
      seed = seed * 1103515245u + 12345u;
      const int v = static_cast<int>((seed >> 16) % 256);
      b.append(&v, 1);
      ref.push_back(v);
    }
    b.sort();
    std::sort(ref.begin(), ref.end());
    ASSERT_EQ(items(b), ref) << "n = " << n;
  }
}

// A record array with its own compare, as record tables define one.
struct rec {
  int32_t key;
  int32_t payload;
};
class rec_array : public myarray<rec> {
 public:
  int32_t compare(const rec* a, const rec* b) const override { return a->key < b->key ? -1 : (a->key > b->key); }
};

TEST_F(MyArray, SortedMarkSkipsWorkUntilAWrite) {
  rec_array a;
  const rec rs[] = {{3, 0}, {-1, 1}, {2, 2}};
  a.append(rs, 3);
  a.sort();
  EXPECT_EQ(a[0].key, -1);
  EXPECT_EQ(a[2].key, 3);
  // Marked sorted: swapping behind its back is not undone by sort().
  std::swap(a[0], a[2]);
  a.sort();
  EXPECT_EQ(a[0].key, 3);
  const rec r{0, 9};
  a.append(&r, 1);  // a write clears the mark
  EXPECT_FALSE(a.sorted());
  a.sort();
  EXPECT_EQ(a[0].key, -1);
  EXPECT_EQ(a[3].key, 3);
}

TEST_F(MyArray, ZeroFilledRecordsCompareEqual) {
  struct padded {
    char c;
    int32_t i;
  };
  myarray<padded> a;
  ASSERT_TRUE(a.append_zeros(2));
  EXPECT_EQ(a.compare_at(0, 1), 0);
  EXPECT_FALSE(a.append_zeros(0));
}

TEST_F(MyArray, PointerItemsDoNotSortByAddress) {
  // The same values in objects laid out in opposite address order must end
  // in the same order: the default compare never looks at addresses.
  int low_to_high[4] = {3, 0, 2, 1};
  int high_to_low[4] = {1, 2, 0, 3};
  myarray<int*> a;
  myarray<int*> b;
  for (int i = 0; i < 4; ++i) {
    int* p = &low_to_high[i];
    int* q = &high_to_low[3 - i];
    a.append(&p, 1);
    b.append(&q, 1);
  }
  EXPECT_EQ(a.compare_at(0, 1), 0);
  a.sort();
  b.sort();
  for (uint32_t i = 0; i < 4; ++i) EXPECT_EQ(*a[i], *b[i]) << i;
}

TEST_F(MyArray, StackIsLastInFirstOut) {
  mystack<int> s(record_free);
  int out = 0;
  EXPECT_FALSE(s.pop(&out));
  for (int i = 1; i <= 3; ++i) s.push(i);
  EXPECT_TRUE(s.top(&out));
  EXPECT_EQ(out, 3);
  EXPECT_TRUE(s.pop(&out));
  EXPECT_EQ(out, 3);
  EXPECT_TRUE(s.pop(&out));
  EXPECT_EQ(out, 2);
  EXPECT_TRUE(g_freed.empty());  // popped items belong to the caller
  EXPECT_FALSE(s.empty());
}

TEST_F(MyArray, ClassArrayDeletesWhenOwning) {
  static int deleted = 0;
  struct counted : myhash {
    ~counted() override { ++deleted; }
  };
  {
    myclassarray<counted> owning;
    counted* three[] = {new counted, nullptr, new counted};
    EXPECT_TRUE(owning.append_n(three, 3));
    EXPECT_FALSE(owning.append_n(three, 0));
    EXPECT_EQ(owning.capacity(), 6u);
    counted* got = nullptr;
    EXPECT_TRUE(owning.get_at(2, &got));
    EXPECT_EQ(got, three[2]);
    EXPECT_FALSE(owning.get_at(3, &got));
  }
  EXPECT_EQ(deleted, 2);
  counted kept;
  {
    myclassarray<counted> borrowing(false);
    counted* one = &kept;
    borrowing.append_n(&one, 1);
  }
  EXPECT_EQ(deleted, 2);
}

}  // namespace
