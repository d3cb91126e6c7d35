/*
 * Resolves document colours for drawing and paints the screen marks of struts. A text colour is
 * held for a scope, and a mark is placed by shifting the node's extent by its box origin, then
 * stroked in device units.
 */
#include "elements/element_paint.h"

#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/services/display_color.h"

vq_colorref element_color(const ceqn& doc, int32_t color_id, vq_colorref fallback) {
  color_unit_t entry{};
  if (!doc.find_color(color_id, entry)) return fallback;
  return filter_display_color(entry.screen);
}

// The old colour is read before the new one is set and is also the fallback, so an unknown id
// changes nothing.
element_text_color::element_text_color(vq::platform::dc& dc, const ceqn& doc, int32_t color_id)
    : dc_(dc), previous_(dc.text_color()) {
  dc.set_text_color(element_color(doc, color_id, previous_));
}

mark_rect mark_rect_of(const ceq* n) {
  return {n->extent.left + n->box.left, n->extent.top + n->box.top, n->extent.right + n->box.left,
          n->extent.bottom + n->box.top};
}

void stroke(vq::platform::dc& dc, std::initializer_list<vq::platform::ipoint> points) {
  bool first = true;
  for (const vq::platform::ipoint& p : points) {
    if (first) dc.move_to(p.x, p.y);
    else dc.line_to(p.x, p.y);
    first = false;
  }
}

void draw_edge_strut_mark(vq::platform::dc& dc, const ceqn& doc, const ceq* n) {
  const auto [l, t, r, b] = mark_rect_of(n);
  const float p1 = doc.to_device(1.0f);
  // Serif ends are truncated: l = 50 with a point of 1.5 units gives 48 and 51.
  const auto left = static_cast<int32_t>(static_cast<float>(l) - p1);
  const auto right = static_cast<int32_t>(static_cast<float>(l) + p1);
  vq::platform::selected_pen pen(dc, vq::platform::solid_pen(k_mark_grey));
  stroke(dc, {{left, t}, {right, t}});
  stroke(dc, {{l, t}, {l, b}});
  stroke(dc, {{left, b}, {right, b}});
}
