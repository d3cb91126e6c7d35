/*
 * Inserts integers into the red-black tree and checks its structure by walking the nodes, with a
 * std::set as reference for which inserts should succeed. The tree stores pointers to the
 * integers, so the vectors and locals holding them must stay in place while it is in use. Freed
 * items are collected in a global list to show what clear hands back.
 */
#include "core/base/myrbtree.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>
#include <set>
#include <vector>

namespace {

// Yields -1, 0 or 1 from two comparisons; a subtraction could overflow or lose its sign when
// narrowed to 16 bits.
int16_t compare_ints(int* a, int* b) { return static_cast<int16_t>((*a > *b) - (*a < *b)); }

std::vector<int*> g_freed;
void record_free(int* item) { g_freed.push_back(item); }

// Checks order, no red node with a red child, equal black height on every
// path; returns the black height (0 for an empty subtree).
int check_subtree(const rb_node<int*>* n, const int* lo, const int* hi, size_t& count) {
  if (!n) return 0;
  ++count;
  if (lo) {
    EXPECT_GT(*n->item, *lo);
  }
  if (hi) {
    EXPECT_LT(*n->item, *hi);
  }
  if (n->red) {
    EXPECT_FALSE(n->left && n->left->red) << "red-red at " << *n->item;
    EXPECT_FALSE(n->right && n->right->red) << "red-red at " << *n->item;
  }
  const int l = check_subtree(n->left, lo, n->item, count);
  const int r = check_subtree(n->right, n->item, hi, count);
  EXPECT_EQ(l, r) << "black height differs below " << *n->item;
  return l + (n->red ? 0 : 1);
}

TEST(MyRbTree, InvariantsHoldOverRandomInserts) {
  for (unsigned seed : {1u, 7u, 42u}) {
    std::mt19937 rng(seed);
    std::vector<int> values(2000);
    // 2000 draws from 5000 values repeat some, so refused duplicates are exercised as well.
    for (int& v : values) v = static_cast<int>(rng() % 5000);
    myrbtree<int*> tree(compare_ints);
    std::set<int> ref;
    for (int& v : values) {
      const bool fresh = ref.insert(v).second;
      ASSERT_EQ(tree.insert(&v), fresh) << v;
      if (ref.size() % 97 == 0) {
        size_t count = 0;
        // The real top node hangs to the left of root(), which is only an anchor. The top node
        // must be black.
        ASSERT_FALSE(tree.root()->left->red);
        check_subtree(tree.root()->left, nullptr, nullptr, count);
        ASSERT_EQ(count, ref.size());
      }
    }
    size_t count = 0;
    const int black_height = check_subtree(tree.root()->left, nullptr, nullptr, count);
    EXPECT_EQ(count, ref.size());
    // Height bound of a red-black tree: black height >= log2(n + 1) / 2.
    EXPECT_GE(1 << (2 * black_height), static_cast<int>(count) + 1);
    for (int v : {0, 17, 4999, 2500}) {
      int key = v;
      int* out = nullptr;
      EXPECT_EQ(tree.find(&key, &out), ref.count(v) == 1) << v;
      if (out) {
        EXPECT_EQ(*out, v);
      }
    }
  }
}

TEST(MyRbTree, AscendingInsertsStayBalanced) {
  std::vector<int> values(1024);
  for (int i = 0; i < 1024; ++i) values[i] = i;
  myrbtree<int*> tree(compare_ints);
  for (int& v : values) ASSERT_TRUE(tree.insert(&v));
  size_t count = 0;
  const int bh = check_subtree(tree.root()->left, nullptr, nullptr, count);
  EXPECT_EQ(count, 1024u);
  // Black height h needs at least 2^h - 1 nodes, so 1024 nodes allow at most 10; the bound leaves
  // one spare.
  EXPECT_LE(bh, 11);
}

TEST(MyRbTree, DuplicatesAndNullsAreRefused) {
  int a = 1, b = 1, c = 2;
  myrbtree<int*> tree(compare_ints, record_free);
  g_freed.clear();
  EXPECT_TRUE(tree.insert(&a));
  EXPECT_FALSE(tree.insert(&b));  // compares equal
  EXPECT_FALSE(tree.insert(nullptr));
  EXPECT_FALSE(rb_insert<int*>(nullptr, &c, compare_ints));
  int* out = &c;
  EXPECT_FALSE(tree.find(nullptr, &out));
  EXPECT_EQ(out, nullptr);
  EXPECT_TRUE(tree.find(&b, &out));
  EXPECT_EQ(out, &a);  // the stored item, not the probe
  // Neither the refused equal item nor the null left a node behind.
  EXPECT_EQ(tree.root()->left->left, nullptr);
  EXPECT_EQ(tree.root()->left->right, nullptr);

  tree.insert(&c);
  tree.clear();
  EXPECT_EQ(tree.root(), nullptr);
  // Addresses are sorted on both sides because the order in which clear frees items is not part of
  // the check.
  std::sort(g_freed.begin(), g_freed.end());
  std::vector<int*> expected{&a, &c};
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(g_freed, expected);
  // After clear there is no anchor node, so it is made again before the next insert.
  tree.reset_root();
  EXPECT_TRUE(tree.insert(&b));
}

}  // namespace
