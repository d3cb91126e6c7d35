// The docking bars' geometry: palette bars' sizes and grip line; a docked
// tear-off bar's frame, gripper and what its points mean; corner sizing of a
// floating one; the thickness a dragged edge leaves.
#include <gtest/gtest.h>

#include "ui/bars/dialog_bar_geometry.h"

namespace {

using vq::platform::irect;

TEST(OccupiedBar, SizesAndGripLine) {
  const occupied_bar_sizes s = occupied_bar_sizes_for(600, 75);
  EXPECT_EQ(occupied_bar_layout(s, dock_side::floating, false, true, 900, 500), (bar_size{600, 75}));
  EXPECT_EQ(occupied_bar_layout(s, dock_side::floating, false, false, 900, 500), (bar_size{75, 600}));
  // A docked bar takes its length from the space available plus 4, here 900 + 4, and ignores its
  // own 600; its thickness stays 75.
  EXPECT_EQ(occupied_bar_layout(s, dock_side::top, false, true, 900, 500), (bar_size{904, 75}));
  EXPECT_EQ(occupied_bar_layout(s, dock_side::left, false, false, 900, 500), (bar_size{75, 504}));
  // The third argument asks for a stretched bar, whose length becomes 32767 whatever space is
  // available.
  EXPECT_EQ(occupied_bar_layout(s, dock_side::top, true, true, 900, 500), (bar_size{32767, 75}));
  // The line is three pixels thick, one pixel in from the bar's leading end, and runs across the
  // full thickness: upright on a horizontal bar, level on a vertical one.
  EXPECT_EQ(occupied_grip_line(dock_side::top, 600, 75), (irect{1, 0, 4, 75}));
  EXPECT_EQ(occupied_grip_line(dock_side::right, 75, 600), (irect{0, 1, 75, 4}));
  EXPECT_TRUE(occupied_grip_line(dock_side::floating, 600, 75).empty());
}

TEST(OccupiedBar, APaletteLiesPastTheGripLine) {
  struct row {
    dock_side dock;
    std::int32_t width, height;
    irect content;
  };
  const row rows[] = {
      {dock_side::floating, 200, 40, {4, 2, 196, 38}},
      {dock_side::top, 200, 40, {8, 2, 196, 38}},
      {dock_side::bottom, 200, 40, {8, 2, 196, 38}},
      {dock_side::left, 40, 200, {2, 8, 38, 192}},
      {dock_side::floating, 40, 200, {2, 4, 38, 192}},
      {dock_side::top, 40, 40, {2, 8, 38, 32}},  // as tall as wide: upright
  };
  for (const row& r : rows) {
    // Docking moves the leading margin from 4 to 8 to clear the grip line, while the far end keeps
    // its margin. Direction comes from the size, not the dock side, so the 40 x 40 bar counts as
    // upright even at the top.
    EXPECT_EQ(item_bar_content(r.dock, r.width, r.height), r.content) << int(r.dock) << " " << r.width;
  }
}

TEST(FloatBar, FrameByDock) {
  struct row {
    dock_side dock;
    irect client, edge;
  };
  const row rows[] = {
      {dock_side::top, {20, 3, 97, 44}, {0, 44, 100, 50}},
      {dock_side::bottom, {20, 6, 97, 47}, {0, 0, 100, 6}},
      {dock_side::left, {3, 20, 94, 47}, {94, 0, 100, 50}},
      {dock_side::right, {6, 20, 97, 47}, {0, 0, 6, 50}},
      {dock_side::floating, {0, 0, 100, 50}, {}},
  };
  for (const row& r : rows) {
    // The 6-pixel sizing edge lies on the side away from the dock, and the client area ends where
    // it begins. The gripper takes 20 pixels at the left of a top or bottom bar and at the top of
    // a side bar; the remaining sides keep 3. For a top bar 50 high the edge covers 44 to 50.
    const float_bar_frame f = float_bar_frame_of(r.dock, 100, 50);
    EXPECT_EQ(f.client, r.client) << int(r.dock);
    EXPECT_EQ(f.edge, r.edge) << int(r.dock);
  }
}

TEST(FloatBar, GripperAndHits) {
  const float_bar_gripper top = float_bar_gripper_of(dock_side::top, 200, 120);
  EXPECT_EQ(top.close_box, (irect{7, 10, 19, 22}));
  EXPECT_EQ(top.dock_box, (irect{7, 23, 19, 35}));
  EXPECT_EQ(top.gripper, (irect{0, 40, 20, 120}));
  EXPECT_EQ(top.lines[1], (irect{14, 38, 17, 110}));
  // A side-docked bar has its boxes at the right end, measured from the width: 200 - 21 = 179 for
  // the close box. They are 11 pixels square there, against 12 on a top bar, and the gripper stops
  // 40 short of the right end.
  const float_bar_gripper side = float_bar_gripper_of(dock_side::left, 200, 120);
  EXPECT_EQ(side.close_box, (irect{179, 7, 190, 18}));
  EXPECT_EQ(side.dock_box, (irect{166, 7, 177, 18}));
  EXPECT_EQ(side.gripper, (irect{0, 0, 160, 20}));
  struct hit {
    dock_side dock;
    std::int32_t x, y;
    bar_hit expected;
  };
  const hit hits[] = {
      {dock_side::top, 10, 15, bar_hit::close_box},   {dock_side::top, 10, 30, bar_hit::dock_box},
      {dock_side::top, 5, 80, bar_hit::caption},      {dock_side::top, 100, 117, bar_hit::size_edge},
      {dock_side::top, 100, 60, bar_hit::none},       {dock_side::left, 185, 10, bar_hit::close_box},
      {dock_side::left, 170, 10, bar_hit::dock_box},  {dock_side::left, 50, 10, bar_hit::caption},
      {dock_side::left, 197, 60, bar_hit::size_edge}, {dock_side::right, 2, 60, bar_hit::size_edge},
      {dock_side::floating, 10, 15, bar_hit::none},
      {dock_side::floating, 199, 119, bar_hit::size_corner},
  };
  // The same point means different things by dock: (10, 15) is the close box of a top bar but
  // nothing on a floating one, which has no gripper and answers here only at its corner.
  for (const hit& h : hits) {
    EXPECT_EQ(float_bar_hit(h.dock, 200, 120, h.x, h.y), h.expected) << int(h.dock) << " " << h.x << "," << h.y;
  }
}

TEST(FloatBar, CornerSizing) {
  const irect frame{100, 100, 300, 260};
  const std::int32_t caption = 15, min_w = 112, min_h = 27;
  // The first argument is the corner code that float_bar_corner_at gives, 13 being the top left.
  // The right and bottom sides of the frame stay put while this corner moves.
  auto tl = float_bar_corner_size(13, 150, 140, frame, caption, min_w, min_h);
  ASSERT_TRUE(tl);
  EXPECT_EQ(tl->size, (bar_size{147, 104}));  // 150 - 3 wide, 260 - 15 - 140 - 1 high
  EXPECT_EQ(tl->tracked_left, 149);
  EXPECT_EQ(tl->tracked_top, 137);
  auto br = float_bar_corner_size(17, 350, 300, frame, caption, min_w, min_h);
  ASSERT_TRUE(br);
  EXPECT_EQ(br->size, (bar_size{250, 185}));
  // The left side does not move when the bottom right corner is dragged, so no tracked position is
  // given for it.
  EXPECT_FALSE(br->tracked_left);
  // Never below the system's smallest window.
  auto tiny = float_bar_corner_size(16, 299, 101, frame, caption, min_w, min_h);
  ASSERT_TRUE(tiny);
  EXPECT_EQ(tiny->size, (bar_size{109, 27}));
  // The width is held at 112 by keeping the left side at 300 - 112 = 188; the tracked position is
  // one less, and the client width 112 - 3 = 109.
  EXPECT_EQ(tiny->tracked_left, 187);
  // Code 15 is not a corner, so there is no result.
  EXPECT_FALSE(float_bar_corner_size(15, 0, 0, frame, caption, min_w, min_h));
}

TEST(FloatBar, CornersOfAFloatingBar) {
  struct row {
    std::int32_t x, y, corner;
  };
  // A 100 x 50 bar: each corner reaches 6 pixels in, not 7.
  const row rows[] = {
      {0, 0, 13},  {5, 5, 13},   {6, 0, 0},   {0, 6, 0},   {99, 0, 14}, {94, 5, 14}, {93, 0, 0},
      {0, 49, 16}, {5, 44, 16},  {5, 43, 0},  {99, 49, 17}, {94, 44, 17}, {50, 25, 0}, {100, 0, 0},
      {-1, 0, 0},  {99, 50, 0},
  };
  // Both coordinates must be within reach: (6, 0) fails on x alone. The far corners count back
  // from the size, 100 - 6 = 94 and 50 - 6 = 44, and points outside the bar give 0.
  for (const row& r : rows) EXPECT_EQ(float_bar_corner_at(100, 50, r.x, r.y), r.corner) << r.x << "," << r.y;
}

TEST(FloatBar, TheOutlineOfADraggedEdgeFollowsTheMouseAlongItsDock) {
  struct row {
    dock_side dock;
    irect edge;
    std::int32_t dx, dy;
    irect outline;
  };
  const row rows[] = {
      {dock_side::top, {0, 44, 100, 50}, 7, 20, {0, 64, 100, 70}},
      {dock_side::bottom, {0, 300, 100, 306}, 7, -20, {0, 280, 100, 286}},
      {dock_side::left, {94, 0, 100, 50}, -10, 9, {84, 0, 90, 46}},
      {dock_side::right, {700, 10, 706, 60}, 15, -9, {715, 10, 721, 56}},
      {dock_side::floating, {0, 0, 10, 10}, 5, 5, {}},
  };
  for (const row& r : rows) {
    // Only the movement across the edge counts: a top bar ignores dx and shifts by dy, 44 + 20 =
    // 64. On side docks the outline also ends 4 pixels higher than the edge, 50 becoming 46.
    EXPECT_EQ(splitter_track_rect(r.dock, r.edge, r.dx, r.dy), r.outline) << int(r.dock);
  }
}

TEST(FloatBar, DraggedEdgeThickness) {
  EXPECT_EQ(dragged_thickness(dock_side::top, 60, 5, 20, 800, 600, 32), 80);
  // The sign follows the side: dragging down by 20 thickens a top bar but thins a bottom one, 60 -
  // 20 = 40.
  EXPECT_EQ(dragged_thickness(dock_side::bottom, 60, 5, 20, 800, 600, 32), 40);
  EXPECT_EQ(dragged_thickness(dock_side::left, 60, -50, 0, 800, 600, 32), 32);  // at least the minimum
  // 60 + 900 would be 960; the limit is the old thickness plus the frame width, 60 + 800.
  EXPECT_EQ(dragged_thickness(dock_side::right, 60, -900, 0, 800, 600, 32), 860);  // at most the frame's width more
  EXPECT_EQ(dragged_thickness(dock_side::floating, 60, 5, 5, 800, 600, 32), 60);
}

}  // namespace
