#include "platform/dc/region.h"

#include <gtest/gtest.h>

namespace vq::platform {
namespace {

TEST(Region, UnionCountsOverlapOnce) {
  region r(irect{0, 0, 10, 10});
  r.unite(region(irect{5, 5, 15, 15}));
  EXPECT_EQ(r.area(), 100 + 100 - 25);
  EXPECT_EQ(r.bounds(), (irect{0, 0, 15, 15}));
  EXPECT_TRUE(r.contains(12, 12));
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
  for (int i = 0; i < 5; ++i) r.unite(region(irect{i * 3, i * 2, i * 3 + 8, i * 2 + 8}));
  std::int64_t sum = 0;
  for (const irect& a : r.rects()) sum += std::int64_t(a.right - a.left) * (a.bottom - a.top);
  EXPECT_EQ(sum, r.area());
  // Pixel count by brute force.
  std::int64_t pixels = 0;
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
  r.unite(region(irect{3, 3, 1, 1}));
  EXPECT_TRUE(r.empty());
  region whole(irect{0, 0, 4, 4});
  whole.subtract(region(irect{0, 0, 4, 4}));
  EXPECT_TRUE(whole.empty());
}

}  // namespace
}  // namespace vq::platform
