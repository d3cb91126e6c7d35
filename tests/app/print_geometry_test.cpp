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

namespace {

// The margins the toolkit's printing keeps: a quarter inch round the paper, and
// 0.56 inch at the foot of Letter, Legal and A4, either way up.
TEST(PrintGeometry, TheMarginsAreTheToolkitsDefaults) {
  struct row {
    std::int32_t width_mm, height_mm;
    double bottom;
  };
  const row rows[] = {
      {210, 297, 0.56}, {297, 210, 0.56}, {216, 279, 0.56}, {215, 280, 0.56}, {216, 356, 0.56},
      {148, 210, 0.25},  // A5
      {297, 420, 0.25},  // A3
      {212, 297, 0.25},  // two millimetres off A4: another paper
      {0, 0, 0.25},      // not known
  };
  for (const row& r : rows) {
    const page_margins m = toolkit_page_margins(r.width_mm, r.height_mm);
    EXPECT_EQ(m.left, 0.25) << r.width_mm << "x" << r.height_mm;
    EXPECT_EQ(m.top, 0.25) << r.width_mm << "x" << r.height_mm;
    EXPECT_EQ(m.right, 0.25) << r.width_mm << "x" << r.height_mm;
    EXPECT_EQ(m.bottom, r.bottom) << r.width_mm << "x" << r.height_mm;
  }
}

TEST(PrintGeometry, ThePrintableAreaLiesInsideTheMargins) {
  // A4 at 300 pixels an inch: 2480 x 3508 pixels.
  const page_area a = printable_area(2480, 3508, 300, 300, toolkit_page_margins(210, 297));
  EXPECT_EQ(a.left, 75);
  EXPECT_EQ(a.top, 75);
  EXPECT_EQ(a.width, 2480 - 150);
  EXPECT_EQ(a.height, 3508 - 75 - 168);
  // A paper not known keeps the margins' corner and no extent.
  const page_area unknown = printable_area(0, 0, 300, 600, page_margins{});
  EXPECT_EQ(unknown.left, 75);
  EXPECT_EQ(unknown.top, 150);
  EXPECT_EQ(unknown.width, 0);
  EXPECT_EQ(unknown.height, 0);
  // Margins wider than the paper leave one pixel.
  EXPECT_EQ(printable_area(100, 100, 600, 600, page_margins{}).width, 1);
}

}  // namespace
