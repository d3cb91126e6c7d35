// The markup tree's store: every index finds its own item across the chunk
// boundaries, and an item stays where it was made while the store grows (the
// tree keeps references across additions).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "convert/tree/xml/markup_store.h"

namespace {

TEST(MarkupStore, EveryIndexFindsItsItemAndNoItemMovesAsTheStoreGrows) {
  markup_store<std::string> store;
  std::vector<const std::string*> places;
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    places.clear();
    for (int i = 0; i < 1000; ++i) {
      places.push_back(&store.emplace_back(std::to_string(i)));
      ASSERT_EQ(store.size(), i + 1);
    }
    for (int i = 0; i < 1000; ++i) {
      ASSERT_EQ(store[i], std::to_string(i));
      ASSERT_EQ(&store[i], places[static_cast<size_t>(i)]) << i;
    }
    // Cleared, it starts again from index 0.
    store.clear();
    EXPECT_EQ(store.size(), 0);
  }
}

}  // namespace
