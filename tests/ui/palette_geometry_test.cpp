/*
 * Checks where the palettes draw and hit their buttons and cells, with expected pixels worked out
 * for two modes: scaled icons, whose measures come from a metrics row, and zoom, whose measures
 * follow a factor. A strip lays its group buttons out in rows; a group's pop-up or tear-off
 * picture is sized from its columns and rows, and the hit tests and cell frames work back from
 * that picture size. The group tables supply the grids, keys and tear-off bars. Geometry objects
 * are built afresh in each test and share no state.
 */
#include "ui/palettes/palette_geometry.h"

#include <gtest/gtest.h>

#include "ui/palettes/palette_groups.h"

namespace {

// The code indexes the metrics table unchecked, so it must be a valid row; the tests use 0 to 3.
palette_geometry scaled(std::int32_t code) {
  palette_geometry g;
  g.mode = palette_mode::scaled;
  g.m = k_palette_metrics[static_cast<std::size_t>(code)];
  return g;
}

// Only mode and factor are set; the metrics keep their defaults.
palette_geometry zoomed(float z) {
  palette_geometry g;
  g.mode = palette_mode::zoom;
  g.z = z;
  return g;
}

TEST(PaletteScale, PercentsToCodes) {
  CPaletteScale scale;
  // 125 follows 300 on purpose of order: its code 0 shows that an unlisted percent resets the
  // scale instead of leaving the previous code in place.
  const std::pair<int, int> rows[] = {{100, 0}, {150, 1}, {200, 2}, {300, 3}, {125, 0}, {0, 0}};
  for (const auto& [percent, code] : rows) {
    scale.SetPercent(CPaletteScale::tear_off, percent);
    EXPECT_EQ(scale.code(CPaletteScale::tear_off), code) << percent;
  }
  // Docked and tear-off palettes keep separate scales: this makes the docked icon 32 x 2 = 64 wide
  // and leaves the tear-off height at 36.
  scale.SetPercent(CPaletteScale::docked, 200);
  EXPECT_EQ(scale.IconWidth(CPaletteScale::docked), 64);
  EXPECT_EQ(scale.IconHeight(CPaletteScale::tear_off), 36);  // the last percent set was 0
}

TEST(PaletteGeometry, StripButtonsAndPreferredSizes) {
  const palette_geometry g0 = scaled(0);
  EXPECT_EQ(g0.button_rect(0, 52), (pal_rect{4, 7, 36, 43}));
  // Buttons are 32 wide with 2 between them, so the last one starts at 4 + 17 x 34 = 582.
  EXPECT_EQ(g0.button_rect(17, 52), (pal_rect{582, 7, 614, 43}));
  EXPECT_EQ(g0.strip_preferred_size(), (pal_size{636, 52}));
  EXPECT_EQ(scaled(1).strip_preferred_size(), (pal_size{2 * (30 + 432 + 5) + 8, 3 + 54 + 10 + 2}));
  EXPECT_EQ(scaled(3).strip_preferred_size(), (pal_size{2 * (60 + 864 + 3) + 8, 6 + 108 + 6 + 2}));
  const palette_geometry z1 = zoomed(1.0f);
  EXPECT_EQ(z1.button_rect(0, 44), (pal_rect{3, 5, 36, 38}));
  EXPECT_EQ(z1.button_rect(2, 44), (pal_rect{69, 5, 102, 38}));
  const palette_geometry z15 = zoomed(1.5f);
  // 33 x 1.5 is 49.5: the step between buttons becomes 50 but the width 49, and the left margin of
  // 3 does not grow.
  EXPECT_EQ(z15.button_rect(1, 66), (pal_rect{3 + 50, 8, 53 + 49, 8 + 49}));
  // Keyboard access: the cell width of the strips.
  EXPECT_EQ(z1.strip_cell_width(150), 49);
  EXPECT_EQ(g0.strip_cell_width(100), 35);
}

// A strip narrower than its 18 buttons wraps them: as many whole buttons a row
// as the width holds (with the strip's margin at each end), the rows sharing
// the height.
TEST(PaletteGeometry, ANarrowStripWrapsItsButtonsIntoRows) {
  const palette_geometry g0 = scaled(0);  // buttons 32 wide, 2 apart, 4 in
  const palette_geometry z1 = zoomed(1.0f);
  const std::pair<std::int32_t, std::int32_t> widths[] = {{618, 18}, {617, 17}, {40, 1}, {39, 1}, {74, 2}, {2000, 18}};
  // A row of n needs 34n - 2 for the buttons plus 4 at each end: 18 need 618, so 617 holds 17. The
  // count stays between 1 and 18, even at 39, where not one button fits whole.
  for (const auto& [width, per_row] : widths) EXPECT_EQ(g0.strip_buttons_per_row(width), per_row) << width;
  // Zoom buttons touch, so the limit is 18 x 33 + 6 = 600.
  EXPECT_EQ(z1.strip_buttons_per_row(600), 18);
  EXPECT_EQ(z1.strip_buttons_per_row(599), 17);
  EXPECT_EQ(g0.strip_row_height(), 52);
  EXPECT_EQ(z1.strip_row_height(), 44);
  // Six a row: three rows of 52 in 156; the seventh button starts the second row.
  EXPECT_EQ(g0.button_rect(6, 156, 6), (pal_rect{4, 52 + 7, 36, 52 + 43}));
  // Button 17 at six a row is column 5 of row 2: 4 + 5 x 34 = 174 across, and 2 x 52 = 104 down
  // before the usual 7.
  EXPECT_EQ(g0.button_rect(17, 156, 6), (pal_rect{174, 104 + 7, 206, 104 + 43}));
  // All in one row is the strip as it always was.
  EXPECT_EQ(g0.button_rect(17, 52, 18), g0.button_rect(17, 52));
}

TEST(PaletteGeometry, KeyLetterBoxes) {
  const palette_geometry g0 = scaled(0);
  const pal_rect b = g0.button_rect(0, 52);  // right 36, bottom 43
  // The box hangs from the button's bottom right corner, 11 pixels square, 1 from the right and 2
  // from the bottom.
  EXPECT_EQ(g0.button_key_box(b), (pal_rect{24, 30, 35, 41}));
  const palette_geometry g2 = scaled(2);  // F = 2
  // At code 2 it is 23 square and 3 from the bottom, but still only 1 from the right.
  EXPECT_EQ(g2.button_key_box({0, 0, 100, 100}), (pal_rect{76, 74, 99, 97}));
  const palette_geometry z1 = zoomed(1.0f);
  EXPECT_EQ(z1.button_key_box({3, 5, 36, 38}), (pal_rect{24, 25, 35, 36}));
  // Pop-up cells: letters for the first 36 items only.
  const pal_size fence = g0.popup_picture_size(4, 6);
  EXPECT_EQ(g0.popup_key_box(fence, 0), (pal_rect{19, 26, 35, 44}));
  // Item 5 in four columns is column 1, row 1, so its box is that of item 0 moved by one cell, 34
  // and 38.
  EXPECT_EQ(g0.popup_key_box(fence, 5), (pal_rect{53, 64, 69, 82}));
  // The fence grid has only 24 cells; the limit is the item number, not the size of the picture.
  EXPECT_FALSE(g0.popup_key_box(fence, 35).empty());
  EXPECT_TRUE(g0.popup_key_box(fence, 36).empty());  // from the 37th cell on: no letter
  EXPECT_EQ(z1.popup_key_box(z1.popup_picture_size(4, 6), 5), (pal_rect{48, 48, 61, 61}));
}

TEST(PaletteGeometry, PopupPicturesAndWindows) {
  const palette_geometry g0 = scaled(0);
  // Cells of 34 x 38 plus a margin of 4: 4 x 34 + 4 = 140 and 6 x 38 + 4 = 232.
  EXPECT_EQ(g0.popup_picture_size(4, 6), (pal_size{140, 232}));  // the fence grid
  EXPECT_EQ(g0.popup_window_size({140, 232}), (pal_size{145, 236}));
  EXPECT_EQ(scaled(1).popup_picture_size(4, 6), (pal_size{4 * 51 + 8, 6 * 57 + 8}));
  const palette_geometry z1 = zoomed(1.0f);
  EXPECT_EQ(z1.popup_picture_size(4, 6), (pal_size{123, 183}));
  EXPECT_EQ(z1.popup_window_size({123, 183}), (pal_size{128, 187}));
  // The picture is scaled and cut to whole pixels, 184.5 to 184 and 274.5 to 274, before the
  // window's fixed 5 and 4 are added.
  EXPECT_EQ(zoomed(1.5f).popup_window_size({123, 183}), (pal_size{184 + 5, 274 + 4}));
  // Every group's picture in both modes holds its grid exactly.
  for (const palette_kind kind : {palette_kind::template_items, palette_kind::symbol_items}) {
    for (const palette_group_row& row : palette_groups(kind)) {
      const pal_size p = g0.popup_picture_size(row.scaled_columns, row.scaled_rows);
      // The column count is recovered from the picture width alone, so the two functions must
      // agree on cell width and margin, or hits would land on the wrong item.
      EXPECT_EQ(g0.popup_columns(p), row.scaled_columns);
      EXPECT_EQ(z1.popup_columns(z1.popup_picture_size(row.zoom_columns, row.zoom_rows)), row.zoom_columns);
    }
  }
}

TEST(PaletteGeometry, PopupHitTestsAndCellFrames) {
  const palette_geometry g0 = scaled(0);
  const pal_size fence{140, 232};
  struct hit {
    int x, y, item;
  };
  const hit hits[] = {{0, 0, 0},    {33, 37, 0},  {34, 0, 1},   {135, 0, 3},  {136, 0, -1},
                      {0, 38, 4},   {101, 227, 22}, {0, 228, -1}, {-1, 0, -1}, {200, 10, -1}};
  // Cells start at 0 and the margin lies past the last one: x 135 is still column 3, 136 is none.
  // Negative points need their own test, since integer division would turn -1 into column 0.
  for (const hit& h : hits) EXPECT_EQ(g0.popup_hit(fence, h.x, h.y), h.item) << h.x << "," << h.y;
  EXPECT_EQ(g0.popup_cell_frame(fence, 0), (pal_rect{5, 4, 39, 41}));
  EXPECT_EQ(g0.popup_cell_frame(fence, 5), (pal_rect{39, 42, 73, 79}));
  const palette_geometry z1 = zoomed(1.0f);
  const pal_size zfence{123, 183};
  EXPECT_EQ(z1.popup_hit(zfence, 29, 29), 0);
  EXPECT_EQ(z1.popup_hit(zfence, 30, 0), 1);
  EXPECT_EQ(z1.popup_hit(zfence, 120, 0), -1);  // past the fourth column
  // The frame is offset from the hit area: item 5 is hit from 30, 30 but framed from 34, 34.
  EXPECT_EQ(z1.popup_cell_frame(zfence, 5), (pal_rect{34, 34, 64, 63}));
  // The bars group: 4 x 7 in scaled-icon mode, its last cell item 27.
  const palette_group_row& bars = palette_groups(palette_kind::template_items)[10];
  const pal_size p = g0.popup_picture_size(bars.scaled_columns, bars.scaled_rows);
  // Column 3 of row 6 gives 6 x 4 + 3 = 27, the last of 28 cells.
  EXPECT_EQ(g0.popup_hit(p, 3 * 34 + 1, 6 * 38 + 1), 27);
  EXPECT_EQ(bars.zoom_columns * bars.zoom_rows, 20);
}

TEST(PaletteGeometry, TearOffWindows) {
  const palette_geometry z1 = zoomed(1.0f);
  const pal_size picture = z1.float_picture_size({123, 183});
  const tear_off_sizes s = tear_off_bar_sizes(picture);
  EXPECT_EQ(s.floating, (pal_size{123, 183}));
  // Docking adds 9 pixels across the bar: to the height when horizontal, to the width when
  // vertical.
  EXPECT_EQ(s.horizontal, (pal_size{123, 192}));
  EXPECT_EQ(s.vertical, (pal_size{132, 183}));
  const palette_geometry g1 = scaled(1);  // tear-off windows take scale code 1
  const pal_size p1 = g1.popup_picture_size(4, 6);
  // Unlike the pop-up, the tear-off picture has its margin in front of the cells, 5 pixels at this
  // scale, so hits subtract it first.
  EXPECT_EQ(g1.float_hit(p1, 4, 10), -1);  // inside the margin
  EXPECT_EQ(g1.float_hit(p1, 5, 5), 0);
  EXPECT_EQ(g1.float_hit(p1, 5 + 51, 5 + 57), 5);
  // The frame starts at the cell, 5 + 51 = 56 and 5 + 57 = 62, and ends 2 short of the next one.
  EXPECT_EQ(g1.float_cell_frame(p1, 5), (pal_rect{56, 62, 105, 117}));
  EXPECT_EQ(z1.float_cell_frame({123, 183}, 5), (pal_rect{31, 31, 61, 61}));
}

TEST(PaletteGroups, TablesAndTearOffs) {
  const auto templates = palette_groups(palette_kind::template_items);
  const auto symbols = palette_groups(palette_kind::symbol_items);
  // The sizes must hold before the loop indexes both tables up to 17.
  ASSERT_EQ(templates.size(), 18u);
  ASSERT_EQ(symbols.size(), 18u);
  for (std::size_t i = 0; i < 18; ++i) {
    EXPECT_EQ(templates[i].group, static_cast<std::int32_t>(i));
    EXPECT_EQ(templates[i].key, k_template_keys[i]);
    EXPECT_EQ(symbols[i].key, k_symbol_keys[i]);
  }
  // Keys follow the keyboard's digit row, so the tenth group has 0 and the first has 1.
  EXPECT_EQ(templates[9].key, '0');
  EXPECT_EQ(templates[0].key, '1');
  ASSERT_EQ(tear_off_bars().size(), 36u);
  // Every group has exactly one tear-off bar.
  for (const palette_kind kind : {palette_kind::template_items, palette_kind::symbol_items}) {
    for (std::int32_t g = 0; g < 18; ++g) EXPECT_GE(tear_off_index(kind, g), 0);
  }
  // Tear-off bars have an order of their own: template group 17 sits at 33, so look the index up
  // and do not compute it from the group.
  EXPECT_EQ(tear_off_index(palette_kind::template_items, 17), 33);  // "Align"
  EXPECT_STREQ(tear_off_bars()[33].key, "Align");
}

}  // namespace
