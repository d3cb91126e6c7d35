#pragma once
// The geometry of the docking bars, apart from any window: the palette bars'
// fixed sizes and grip line, and the tear-off bar's frame when docked (the
// strip it is resized by, its gripper with a close box and a dock/float box),
// what a point on that frame means, how a floating tear-off bar follows a
// corner dragged with the mouse, and the thickness a dragged edge leaves.
// Pixels; window coordinates with (0, 0) at the bar's top-left corner.
#include <cstdint>
#include <optional>

#include "platform/dc/dc_types.h"

enum class dock_side { floating, top, bottom, left, right };

inline bool is_horizontal_dock(dock_side d) { return d == dock_side::top || d == dock_side::bottom; }

struct bar_size {
  std::int32_t width = 0;
  std::int32_t height = 0;
  bool operator==(const bar_size&) const = default;
};

// --- Palette bars -----------------------------------------------------------
// Created at (cx, cy): floating cx x cy; docked horizontally as long as its dock
// and cy thick; docked vertically cy thick and as long as its dock.
struct occupied_bar_sizes {
  std::int32_t min_floating_width = 32, min_floating_height = 32;
  std::int32_t horizontal_length = 150, horizontal_thickness = 150;
  std::int32_t vertical_thickness = 150, vertical_length = 150;
  std::int32_t floating_width = 150, floating_height = 150;
};
occupied_bar_sizes occupied_bar_sizes_for(std::int32_t cx, std::int32_t cy);

// The bar's size: floating, (floating width, height) lying horizontally, turned
// when vertical; docked, the length of the frame's top dock (width + 4) or left
// dock (height + 4), or 32767 when asked to stretch.
bar_size occupied_bar_layout(const occupied_bar_sizes& s, dock_side dock, bool stretch, bool horizontal,
                             std::int32_t top_dock_width, std::int32_t left_dock_height);

// The 3-pixel grip line of a docked bar: down its left edge in a top or bottom
// dock, along its top edge otherwise; empty while floating.
vq::platform::irect occupied_grip_line(dock_side dock, std::int32_t width, std::int32_t height);

// Where a bar holding one palette (template, symbol, user items) puts it: past
// the grip line, 4 pixels in floating and 8 docked; lying (wider than tall) at
// that offset from the left and 2 from the top, up to 4 short of the right and
// bottom edges; upright 2 from the left and at that offset from the top, up to 4
// short of the right edge and 8 of the bottom.
vq::platform::irect item_bar_content(dock_side dock, std::int32_t width, std::int32_t height);

// --- Tear-off bars ------------------------------------------------------------
struct float_bar_frame {
  vq::platform::irect client;  // where the palette picture goes
  vq::platform::irect edge;    // the strip that resizes the bar; empty while floating
};
float_bar_frame float_bar_frame_of(dock_side dock, std::int32_t width, std::int32_t height);

struct float_bar_gripper {
  vq::platform::irect close_box;
  vq::platform::irect dock_box;  // toggles between docked and floating
  vq::platform::irect gripper;   // drags the bar
  vq::platform::irect lines[2];  // two raised 3-pixel lines
};
// Empty rectangles while floating.
float_bar_gripper float_bar_gripper_of(dock_side dock, std::int32_t width, std::int32_t height);

enum class bar_hit { none, close_box, dock_box, caption, size_edge, size_corner };
// Docked, the gripper's boxes, the gripper and the edge; floating, the corners
// by which the bar is sized (float_bar_corner_at), nothing elsewhere (its
// frame window answers).
bar_hit float_bar_hit(dock_side dock, std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y);

// The floating size while the frame window is sized at a corner (hit codes 13
// top-left, 14 top-right, 16 bottom-left, 17 bottom-right); `frame` is its window
// rectangle, `caption` the small-caption height. The frame's tracked left and top
// where the corner moves them.
struct corner_sizing {
  bar_size size;
  std::optional<std::int32_t> tracked_left, tracked_top;
};
std::optional<corner_sizing> float_bar_corner_size(std::int32_t hit, std::int32_t cx, std::int32_t cy,
                                                   const vq::platform::irect& frame, std::int32_t caption,
                                                   std::int32_t min_width, std::int32_t min_height);

// The corner of a floating tear-off bar under a point of the bar (hit codes as
// above), within the edge width of it; 0 elsewhere.
std::int32_t float_bar_corner_at(std::int32_t width, std::int32_t height, std::int32_t x, std::int32_t y);

// The outline a docked bar's dragged edge shows, in the frame's coordinates:
// the edge strip (four pixels shorter at the bottom in a left or right dock),
// moved with the mouse along the dock's axis only (up and down in a top or
// bottom dock, sideways in a left or right one); `edge` is the strip where the
// drag began, (dx, dy) the mouse's move since.
vq::platform::irect splitter_track_rect(dock_side dock, const vq::platform::irect& edge, std::int32_t dx,
                                        std::int32_t dy);

// The thickness after the edge was dragged by (dx, dy): the old one plus the move
// toward the bar's inside, at most the old one plus the frame's height (top and
// bottom docks) or width (left and right), at least the minimum.
std::int32_t dragged_thickness(dock_side dock, std::int32_t old_thickness, std::int32_t dx, std::int32_t dy,
                               std::int32_t frame_width, std::int32_t frame_height, std::int32_t minimum);
