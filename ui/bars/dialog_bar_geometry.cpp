/*
 * Plain arithmetic without stored state: each result depends only on the arguments, so drawing and
 * hit testing agree as long as they pass the same dock and size. For a docked tear-off bar,
 * float_bar_hit combines the frame's edge strip and the gripper's boxes to classify a point, and
 * splitter_track_rect and dragged_thickness turn a drag of the strip into an outline and a new
 * thickness. For a floating one, float_bar_corner_at yields the code that float_bar_corner_size
 * expects. Rectangles are left, top, right, bottom, with right and bottom exclusive.
 */
#include "ui/bars/dialog_bar_geometry.h"

#include <algorithm>

namespace {

using vq::platform::irect;

constexpr std::int32_t k_stretched = 32767;
constexpr std::int32_t k_edge = 6;      // the resizing strip
constexpr std::int32_t k_border = 3;
constexpr std::int32_t k_gripper = 20;  // the gripper's band
constexpr std::int32_t k_frame_allowance = 3;

bool inside(const irect& r, std::int32_t x, std::int32_t y) {
  // Half-open, so two rectangles sharing a border never both claim a pixel, and an empty or
  // inverted one holds no point.
  return x >= r.left && x < r.right && y >= r.top && y < r.bottom;
}

}  // namespace

occupied_bar_sizes occupied_bar_sizes_for(std::int32_t cx, std::int32_t cy) {
  occupied_bar_sizes s;
  s.floating_width = s.horizontal_length = s.vertical_length = cx;
  s.floating_height = s.horizontal_thickness = s.vertical_thickness = cy;
  return s;
}

bar_size occupied_bar_layout(const occupied_bar_sizes& s, dock_side dock, bool stretch, bool horizontal,
                             std::int32_t top_dock_width, std::int32_t left_dock_height) {
  if (dock == dock_side::floating) {
    // A bar made at 200 by 40 floats as 200 x 40 lying and 40 x 200 upright.
    return horizontal ? bar_size{s.floating_width, s.floating_height} : bar_size{s.floating_height, s.floating_width};
  }
  const std::int32_t lt = stretch ? k_stretched : top_dock_width + 4;
  const std::int32_t ll = stretch ? k_stretched : left_dock_height + 4;
  // Once docked, the horizontal flag and not the dock side picks the orientation. The same bar,
  // upright beside a left dock 300 high and not stretched, becomes 40 x 304.
  return horizontal ? bar_size{lt, s.horizontal_thickness} : bar_size{s.vertical_thickness, ll};
}

irect occupied_grip_line(dock_side dock, std::int32_t width, std::int32_t height) {
  if (dock == dock_side::floating) return {};
  if (is_horizontal_dock(dock)) return {1, 0, 4, height};
  return {0, 1, width, 4};
}

irect item_bar_content(dock_side dock, std::int32_t w, std::int32_t h) {
  const std::int32_t o = dock == dock_side::floating ? 4 : 8;
  // The bar's shape decides here, not its dock side, and a square counts as upright. Docked, 200 x
  // 40 gives {8, 2, 196, 38} and 40 x 200 gives {2, 8, 38, 192}.
  if (w > h) return {o, 2, w - 4, h - 2};
  return {2, o, w - 2, h - 8};
}

float_bar_frame float_bar_frame_of(dock_side dock, std::int32_t w, std::int32_t h) {
  switch (dock) {
    // The resizing strip is on the side away from the frame's border, and the gripper's band takes
    // the left or top. A top bar of 300 x 100 has client {20, 3, 297, 94} and edge {0, 94, 300,
    // 100}.
    case dock_side::top: return {{k_gripper, k_border, w - k_border, h - k_edge}, {0, h - k_edge, w, h}};
    case dock_side::left: return {{k_border, k_gripper, w - k_edge, h - k_border}, {w - k_edge, 0, w, h}};
    case dock_side::right: return {{k_edge, k_gripper, w - k_border, h - k_border}, {0, 0, k_edge, h}};
    case dock_side::bottom: return {{k_gripper, k_edge, w - k_border, h - k_border}, {0, 0, w, k_edge}};
    case dock_side::floating: break;
  }
  return {{0, 0, w, h}, {}};
}

float_bar_gripper float_bar_gripper_of(dock_side dock, std::int32_t w, std::int32_t h) {
  float_bar_gripper g;
  if (dock == dock_side::floating) return g;
  if (is_horizontal_dock(dock)) {
    // Down the left side: the close box, the dock/float box 13 pixels below it, the gripper.
    g.close_box = {7, 10, 19, 22};
    g.dock_box = {7, 23, 19, 35};
    // On a bar 40 pixels high or less this rectangle has no height, and inside() then matches
    // nothing in it.
    g.gripper = {0, 40, k_gripper, h};
    g.lines[0] = {10, 38, 13, h - 10};
    g.lines[1] = {14, 38, 17, h - 10};
  } else {
    // Along the top: the close box at the right, the dock/float box 13 pixels left of it.
    g.close_box = {w - 21, 7, w - 10, 18};
    g.dock_box = {w - 34, 7, w - 23, 18};
    g.gripper = {0, 0, w - 40, k_gripper};
    g.lines[0] = {10, 10, w - 38, 13};
    g.lines[1] = {10, 14, w - 38, 17};
  }
  return g;
}

bar_hit float_bar_hit(dock_side dock, std::int32_t w, std::int32_t h, std::int32_t x, std::int32_t y) {
  if (dock == dock_side::floating) return float_bar_corner_at(w, h, x, y) != 0 ? bar_hit::size_corner : bar_hit::none;
  const float_bar_gripper g = float_bar_gripper_of(dock, w, h);
  // The order settles overlaps. In a top dock of 300 x 100 the gripper reaches the bottom, so (10,
  // 97) is caption although it also lies on the edge strip, while (50, 97) is size_edge.
  if (inside(g.close_box, x, y)) return bar_hit::close_box;
  if (inside(g.dock_box, x, y)) return bar_hit::dock_box;
  if (inside(g.gripper, x, y)) return bar_hit::caption;
  if (inside(float_bar_frame_of(dock, w, h).edge, x, y)) return bar_hit::size_edge;
  return bar_hit::none;
}

std::optional<corner_sizing> float_bar_corner_size(std::int32_t hit, std::int32_t cx, std::int32_t cy,
                                                   const irect& r, std::int32_t caption, std::int32_t min_width,
                                                   std::int32_t min_height) {
  // Each size runs from the mouse to the opposite side, raised to the minimum before the small
  // allowance comes off. For a frame {100, 100, 400, 300}, caption 16, minimum 50 x 40 and the
  // mouse at (80, 90), code 13 gives 317 x 193 with left 79 and top 87.
  const std::int32_t from_right = std::max(min_width, r.right - cx) - k_frame_allowance;
  const std::int32_t from_left = std::max(min_width, cx - r.left);
  const std::int32_t from_bottom = std::max(min_height, r.bottom - caption - cy) - 1;
  const std::int32_t from_top = std::max(min_height, cy - caption - r.top);
  // The tracked edges stop where the minimum size is reached, so dragging further does not push
  // the opposite side along. With the figures above, a mouse at x = 380 gives left 349.
  const std::int32_t tracked_top = std::min(cy, r.bottom - caption - min_height) - 3;
  const std::int32_t tracked_left = std::min(cx, r.right - min_width) - 1;
  // A coordinate is set only if the corner moves that edge; nullopt leaves it to the caller. Other
  // codes, including the 0 for no corner, give no result at all.
  switch (hit) {
    case 13: return corner_sizing{{from_right, from_bottom}, tracked_left, tracked_top};
    case 14: return corner_sizing{{from_left, from_bottom}, std::nullopt, tracked_top};
    case 16: return corner_sizing{{from_right, from_top}, tracked_left, std::nullopt};
    case 17: return corner_sizing{{from_left, from_top}, std::nullopt, std::nullopt};
    default: return std::nullopt;
  }
}

std::int32_t float_bar_corner_at(std::int32_t w, std::int32_t h, std::int32_t x, std::int32_t y) {
  if (x < 0 || y < 0 || x >= w || y >= h) return 0;
  const bool left = x < k_edge, right = x >= w - k_edge;
  const bool top = y < k_edge, bottom = y >= h - k_edge;
  // On a bar narrower or lower than twice the edge width both sides can match; the order then
  // favours top and left.
  if (top && left) return 13;
  if (top && right) return 14;
  if (bottom && left) return 16;
  if (bottom && right) return 17;
  return 0;
}

irect splitter_track_rect(dock_side dock, const irect& edge, std::int32_t dx, std::int32_t dy) {
  irect r = edge;
  switch (dock) {
    case dock_side::top:
    case dock_side::bottom:
      r.top += dy, r.bottom += dy;
      break;
    case dock_side::left:
    case dock_side::right:
      r.bottom -= 4;
      r.left += dx, r.right += dx;
      break;
    case dock_side::floating: return {};
  }
  return r;
}

std::int32_t dragged_thickness(dock_side dock, std::int32_t old_thickness, std::int32_t dx, std::int32_t dy,
                               std::int32_t frame_width, std::int32_t frame_height, std::int32_t minimum) {
  std::int32_t moved = 0, room = 0;
  switch (dock) {
    // Positive means thicker. A bottom or right bar grows as the mouse goes up or left, hence the
    // minus: a bottom bar of 100 dragged by dy = -30 becomes 130, given enough room.
    case dock_side::top: moved = dy, room = frame_height; break;
    case dock_side::bottom: moved = -dy, room = frame_height; break;
    case dock_side::left: moved = dx, room = frame_width; break;
    case dock_side::right: moved = -dx, room = frame_width; break;
    case dock_side::floating: return old_thickness;
  }
  // The minimum is applied last and so wins over the upper limit. A top bar of 100 moved by -90
  // would be 10, and a minimum of 40 makes it 40.
  return std::max(std::min(old_thickness + moved, old_thickness + room), minimum);
}
