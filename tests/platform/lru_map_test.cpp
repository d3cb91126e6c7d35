#include "platform/lru_map.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using vq::platform::lru_map;

// Full, the map keeps every entry; one past, it forgets the one used least
// recently and no other: never emptied whole.
TEST(LruMap, OnePastCapacityForgetsTheLeastRecentlyUsedEntryOnly) {
  lru_map<int, std::string> map(3);
  map.put(1, "one");
  map.put(2, "two");
  map.put(3, "three");
  ASSERT_EQ(map.size(), 3u);
  for (int k : {1, 2, 3}) EXPECT_NE(map.find(k), nullptr) << k;
  // 1 was used least recently of the three (found first above).
  map.put(4, "four");
  EXPECT_EQ(map.size(), 3u);
  EXPECT_EQ(map.find(1), nullptr);
  ASSERT_NE(map.find(2), nullptr);
  EXPECT_EQ(*map.find(2), "two");
  EXPECT_EQ(*map.find(3), "three");
  EXPECT_EQ(*map.find(4), "four");
}

TEST(LruMap, FindingOrReplacingAnEntryKeepsItLongest) {
  lru_map<int, std::string> map(2);
  map.put(1, "one");
  map.put(2, "two");
  ASSERT_NE(map.find(1), nullptr);  // 2 is now the least recently used
  map.put(3, "three");
  EXPECT_EQ(map.find(2), nullptr);
  EXPECT_NE(map.find(1), nullptr);
  map.put(3, "third");  // replaced, not added: nothing is forgotten
  EXPECT_EQ(map.size(), 2u);
  EXPECT_EQ(*map.find(3), "third");
  EXPECT_EQ(*map.find(1), "one");
}

// Keys used in turn, more of them than fit: each round finds the most recent
// ones still kept, and the map never holds more than it may.
TEST(LruMap, ManyMoreKeysThanFitStayWithinTheCapacity) {
  lru_map<int, int> map(100);
  for (int k = 0; k < 10000; ++k) map.put(k, k * 2);
  EXPECT_EQ(map.size(), 100u);
  for (int k = 9900; k < 10000; ++k) {
    ASSERT_NE(map.find(k), nullptr) << k;
    EXPECT_EQ(*map.find(k), k * 2);
  }
  EXPECT_EQ(map.find(9899), nullptr);
  map.clear();
  EXPECT_EQ(map.size(), 0u);
  EXPECT_EQ(map.find(9999), nullptr);
}

}  // namespace
