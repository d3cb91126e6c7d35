/*
 * Checks region as a set of pixels built from half-open rectangles, where left and top are inside
 * and right and bottom are not. The set operations are judged by area, by single points and by
 * same_as, which compares coverage and not the way it is cut into rectangles. Two tests also add
 * up the rectangles, because an overlap between them would count pixels twice.
 */
#include "platform/dc/region.h"

#include <gtest/gtest.h>

#include <random>
#include <vector>

namespace vq::platform {
namespace {

TEST(Region, UnionCountsOverlapOnce) {
  region r(irect{0, 0, 10, 10});
  r.unite(region(irect{5, 5, 15, 15}));
  // The squares share x and y from 5 to 10, which is 25 pixels, so 175 remain.
  EXPECT_EQ(r.area(), 100 + 100 - 25);
  EXPECT_EQ(r.bounds(), (irect{0, 0, 15, 15}));
  EXPECT_TRUE(r.contains(12, 12));
  // Inside the bounds but in neither square, so contains must look at the rectangles and not only
  // at the bounds.
  EXPECT_FALSE(r.contains(12, 2));
}

TEST(Region, DifferenceCutsAHole) {
  region r(irect{0, 0, 10, 10});
  r.subtract(region(irect{3, 3, 6, 6}));
  EXPECT_EQ(r.area(), 100 - 9);
  EXPECT_FALSE(r.contains(4, 4));
  EXPECT_TRUE(r.contains(0, 0));
  EXPECT_TRUE(r.contains(9, 9));
  // Right and bottom edges are outside, as GDI fills them.
  EXPECT_FALSE(r.contains(10, 5));
}

TEST(Region, RectanglesStayDisjoint) {
  region r;
  // Each 8 by 8 square shares 5 * 6 = 30 pixels with the one before, so the union covers 64 + 4 *
  // 34 = 200.
  for (int i = 0; i < 5; ++i) r.unite(region(irect{i * 3, i * 2, i * 3 + 8, i * 2 + 8}));
  std::int64_t sum = 0;
  for (const irect& a : r.rects()) sum += std::int64_t(a.right - a.left) * (a.bottom - a.top);
  EXPECT_EQ(sum, r.area());
  // Pixel count by brute force.
  std::int64_t pixels = 0;
  // The scanned grid reaches past the union's bounds of 0 to 20 and 0 to 16, so stray pixels just
  // outside would be counted too.
  for (int y = -1; y < 20; ++y)
    for (int x = -1; x < 25; ++x) pixels += r.contains(x, y) ? 1 : 0;
  EXPECT_EQ(pixels, r.area());
}

TEST(Region, IntersectAndSameAs) {
  region a(irect{0, 0, 10, 10});
  a.intersect(region(irect{5, -5, 20, 5}));
  EXPECT_TRUE(a.same_as(region(irect{5, 0, 10, 5})));

  region split(irect{0, 0, 4, 4});
  split.unite(region(irect{4, 0, 8, 4}));
  EXPECT_TRUE(split.same_as(region(irect{0, 0, 8, 4})));
  EXPECT_FALSE(split.same_as(region(irect{0, 0, 8, 5})));
}

TEST(Region, EmptyRectanglesAddNothing) {
  region r(irect{5, 5, 5, 10});
  EXPECT_TRUE(r.empty());
  // Right and bottom lie before left and top; such a rectangle counts as empty and is not turned
  // round.
  r.unite(region(irect{3, 3, 1, 1}));
  EXPECT_TRUE(r.empty());
  region whole(irect{0, 0, 4, 4});
  whole.subtract(region(irect{0, 0, 4, 4}));
  EXPECT_TRUE(whole.empty());
}

// The one-sweep difference covers exactly what subtracting the cuts one by
// one leaves, in disjoint rectangles, for overlapping, touching, outside and
// empty cuts.
TEST(Region, DifferenceOfManyCutsMatchesSubtractingThemOneByOne) {
  const irect area{0, 0, 60, 40};
  std::vector<std::vector<irect>> cases = {
      {},
      {{0, 0, 60, 40}},
      {{-5, -5, 100, 100}},
      {{10, 10, 20, 20}, {15, 15, 30, 25}, {28, 0, 35, 40}},
      {{0, 0, 10, 10}, {10, 0, 20, 10}, {0, 10, 20, 20}},  // touching
      {{70, 0, 80, 10}, {5, 5, 5, 30}, {20, 50, 30, 60}},  // outside or empty
  };
  std::mt19937 rng(9);
  for (int n : {8, 40, 200}) {
    std::vector<irect> cuts;
    for (int i = 0; i < n; ++i) {
      // Corners run from -5 to 64 and -5 to 44, so cuts can cross the edges of the 60 by 40 area
      // or miss it. The fixed seed makes a failing case repeatable.
      const int x = static_cast<int>(rng() % 70) - 5, y = static_cast<int>(rng() % 50) - 5;
      cuts.push_back({x, y, x + 1 + static_cast<int>(rng() % 12), y + 1 + static_cast<int>(rng() % 9)});
    }
    cases.push_back(cuts);
  }
  for (size_t c = 0; c < cases.size(); ++c) {
    SCOPED_TRACE(c);
    // The slow way serves as the reference, so this test relies on subtract being right.
    region expected(area);
    for (const irect& cut : cases[c]) expected.subtract(region(cut));
    const region got = region::difference(area, cases[c]);
    EXPECT_TRUE(got.same_as(expected));
    std::int64_t sum = 0;
    for (const irect& a : got.rects()) {
      EXPECT_FALSE(a.empty());
      sum += std::int64_t(a.right - a.left) * (a.bottom - a.top);
    }
    EXPECT_EQ(sum, expected.area());  // no rectangle overlaps another
  }
  // An area without width gives an empty region even when there are cuts to sweep.
  EXPECT_TRUE(region::difference({5, 5, 5, 9}, cases[3]).empty());
}

}  // namespace
}  // namespace vq::platform
