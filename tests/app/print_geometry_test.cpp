// How an equation is cut into printed pages.
#include "app/print_geometry.h"

#include <gtest/gtest.h>

namespace {

TEST(PrintGeometry, APagesPictureIsNeverWiderThanThePage) {
  struct row {
    std::int32_t root_width, page_width, picture_width;
  };
  const row rows[] = {
      {300, 4800, 300},          // a narrow equation: its own width
      {20000000, 4800, 4800},    // a long one: what the page shows
      {4800, 4800, 4800},
      {700, 0, 700},             // page width not known
      {0, 4800, 1},              // never an empty picture
  };
  for (const row& r : rows) {
    EXPECT_EQ(page_picture_width(r.root_width, r.page_width), r.picture_width) << r.root_width << " " << r.page_width;
  }
}

TEST(PrintGeometry, PagesCutThePrintedHeight) {
  // 100 layout units tall at 300 x 600 dpi print 200 pixels: two pages of 150.
  const print_geometry g = make_print_geometry(100, 300, 600, 150);
  EXPECT_EQ(g.zoom, 416);
  EXPECT_EQ(g.printed_height, 200);
  EXPECT_EQ(g.page_count, 2);
  EXPECT_EQ(g.page_origin_y(2), -150);
  EXPECT_EQ(make_print_geometry(100, 300, 600, 0).page_count, 1);
}

}  // namespace
