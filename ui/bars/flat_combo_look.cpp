/*
 * Decides when a combo box's frame must change and builds that frame as a list of solid fills.
 * hover_step uses the raised flag as its memory, so a look is reported once per change and not on
 * each tick. combo_look_fills turns a look into rectangles, and draw_combo_look paints them in
 * list order; the order matters because later fills cover earlier ones. The drop-down height is a
 * separate calculation.
 */
#include "ui/bars/flat_combo_look.h"

#include <algorithm>

#include "platform/dc/dc.h"

namespace {

using vq::platform::irect;

irect shrunk(const irect& r, std::int32_t by) { return {r.left + by, r.top + by, r.right - by, r.bottom - by}; }

// A rectangle's top and left edges in one colour, its bottom and right in another.
void frame_3d(std::vector<filled_rect>& out, const irect& r, vq_colorref top_left, vq_colorref bottom_right) {
  if (r.empty()) return;
  // The top and left strips stop one pixel short, leaving the top-right and bottom-left corners to
  // the other colour. For {0, 0, 10, 5} the top strip is {0, 0, 9, 1} and the right one {9, 0, 10,
  // 5}.
  out.push_back({{r.left, r.top, r.right - 1, r.top + 1}, top_left});
  out.push_back({{r.left, r.top, r.left + 1, r.bottom - 1}, top_left});
  out.push_back({{r.right - 1, r.top, r.right, r.bottom}, bottom_right});
  out.push_back({{r.left, r.bottom - 1, r.right, r.bottom}, bottom_right});
}

}  // namespace

hover_step_result hover_step(flat_combo_state& s, bool cursor_inside) {
  hover_step_result out;
  if (s.pressed) {
    out.keep_timer = false;
    if (s.raised) {
      out.draw = combo_look::pressed;
      // Cleared so that the pressed look is reported once, and so that the first step after the
      // release can report raised again.
      s.raised = false;
    }
  } else if (cursor_inside || s.focused) {
    // Focus alone keeps the box raised and the timer running after the mouse has left.
    if (!s.raised) {
      s.raised = true;
      out.draw = combo_look::raised;
    }
  } else {
    out.keep_timer = false;
    if (s.raised) {
      out.draw = combo_look::flat;
      s.raised = false;
    }
  }
  return out;
}

std::vector<filled_rect> combo_look_fills(const irect& client, std::int32_t drop_width, combo_look look,
                                          const flat_combo_colors& c, vq_colorref outer_top_left,
                                          vq_colorref outer_bottom_right, bool enabled) {
  std::vector<filled_rect> out;
  frame_3d(out, client, outer_top_left, outer_bottom_right);
  irect r = shrunk(client, 1);
  const vq_colorref inner = enabled ? c.face : c.highlight;
  frame_3d(out, r, inner, inner);
  r = shrunk(r, 1);
  // A client of {0, 0, 100, 20} with a drop width of 12 has now shrunk to {2, 2, 98, 18}, which
  // puts the button at {86, 2, 98, 18}.
  irect button{r.right - drop_width, r.top, r.right, r.bottom};
  frame_3d(out, button, c.face, c.face);
  frame_3d(out, shrunk(button, 1), c.face, c.face);
  if (!enabled) return out;
  // The button's edge reaches one pixel up and down over the inner frame, here {86, 1, 98, 19}.
  button.top -= 1;
  button.bottom += 1;
  switch (look) {
    case combo_look::flat:
      frame_3d(out, button, c.highlight, c.highlight);
      // The second frame begins one pixel further left, making the left edge two pixels wide; the
      // other sides fall on the first frame.
      button.left -= 1;
      frame_3d(out, button, c.highlight, c.highlight);
      break;
    case combo_look::raised: frame_3d(out, button, c.highlight, c.shadow); break;
    case combo_look::pressed:
      // Shifted one pixel right and down, with the raised look's colours swapped, so that the
      // button appears sunken.
      frame_3d(out, {button.left + 1, button.top + 1, button.right + 1, button.bottom + 1}, c.shadow, c.highlight);
      break;
  }
  return out;
}

void draw_combo_look(vq::platform::dc& dc, const irect& client, std::int32_t drop_width, combo_look look,
                     const flat_combo_colors& c, vq_colorref outer_top_left, vq_colorref outer_bottom_right,
                     bool enabled) {
  for (const filled_rect& f : combo_look_fills(client, drop_width, look, c, outer_top_left, outer_bottom_right, enabled))
    dc.fill_rect(f.rect, vq::platform::solid_brush(f.color));
}

std::int32_t status_combo_drop_height(std::int32_t items, std::int32_t item_height, std::int32_t top,
                                      std::int32_t bottom, std::int32_t screen_height) {
  const std::int32_t rows = std::max(2, items) + 2;
  std::int32_t height = rows * item_height;
  // The height test guards the division below. Ten items of 16 ask for 192; with the box from 100
  // to 120 on a screen 250 high, the larger room is 130, which holds 8 rows, so the result is 128.
  if (item_height > 0 && (top - height < 0 || bottom + height > screen_height)) {
    const std::int32_t room = std::max(top, screen_height - bottom);
    height = std::min(height, room / item_height * item_height);
  }
  return height;
}
