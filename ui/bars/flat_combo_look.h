#pragma once
// The flat look of the edit bar's combo boxes, apart from any window: which look
// a hover step draws (flat, raised while the mouse is over the box or it has the
// focus, pressed while the left button is down), the frame each look draws, and
// how far the status bar's zoom box drops down.
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/dc/dc_types.h"

namespace vq::platform {
class dc;
}

enum class combo_look : std::int32_t { flat = 1, raised = 2, pressed = 3 };

struct flat_combo_state {
  bool pressed = false;  // the left button is down on the box
  bool raised = false;   // the hover look is drawn
  bool focused = false;
};

struct hover_step_result {
  std::optional<combo_look> draw;  // the look to draw now, if it changes
  bool keep_timer = true;          // false: the hover timer stops
};
// One tick of the hover timer (10 ms while the mouse is over the box).
hover_step_result hover_step(flat_combo_state& state, bool cursor_inside);

struct flat_combo_colors {
  vq_colorref highlight = 0, shadow = 0, face = 0;
};
// The frame of a look on the client rectangle, with the drop button `drop_width`
// wide at the right: the outer 3-D frame in (top-left, bottom-right), the face
// inside it and round the button, then the button's own edge by the look. A
// disabled box draws no button edge. As one-pixel-wide rectangles to fill, in order.
struct filled_rect {
  vq::platform::irect rect;
  vq_colorref color = 0;
};
std::vector<filled_rect> combo_look_fills(const vq::platform::irect& client, std::int32_t drop_width, combo_look look,
                                          const flat_combo_colors& colors, vq_colorref outer_top_left,
                                          vq_colorref outer_bottom_right, bool enabled);
// The same fills on a device context.
void draw_combo_look(vq::platform::dc& dc, const vq::platform::irect& client, std::int32_t drop_width,
                     combo_look look, const flat_combo_colors& colors, vq_colorref outer_top_left,
                     vq_colorref outer_bottom_right, bool enabled);

// The drop-down height of the status bar's zoom box: two rows more than its items
// (at least two), cut to the whole rows that fit in the larger room above or below
// the box when they would cross the screen's top or bottom.
std::int32_t status_combo_drop_height(std::int32_t items, std::int32_t item_height, std::int32_t window_top,
                                      std::int32_t window_bottom, std::int32_t screen_height);
