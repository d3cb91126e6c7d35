// Display options drawn over the nodes on screen: bounds, baselines, centre
// lines, nesting panels, nudge outlines and the maximum line width margin.
// One-pixel pens; dotted for nodes inside the tree, solid for the root.
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/cunit.h"
#include "core/services/layout_numbers.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "platform/dc/dc.h"

namespace {

using vq::platform::dc;
using vq::platform::pen;
using vq::platform::rgb;

constexpr vq_colorref k_bound_color = rgb(0, 0, 255);
constexpr vq_colorref k_baseline_color = rgb(255, 0, 0);
constexpr vq_colorref k_center_color = rgb(55, 200, 55);
constexpr vq_colorref k_panel_current = rgb(225, 225, 225);
constexpr vq_colorref k_panel = rgb(192, 192, 192);
constexpr vq_colorref k_panel_dark = rgb(100, 100, 100);
constexpr vq_colorref k_panel_light = rgb(230, 230, 230);
constexpr vq_colorref k_margin_color = rgb(255, 0, 0);
// Passed to `get_spacing` to fetch the width at which the margin line stands.
constexpr int32_t k_max_width_spacing = 117;

pen overlay_pen(vq_colorref c, bool dotted) {
  return dotted ? vq::platform::dotted_pen(c) : vq::platform::solid_pen(c, 1);
}

void line(dc& d, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  d.move_to(x0, y0);
  d.line_to(x1, y1);
}

bool is_box_like(const ceq* n) { return n->kind == ceq_kind_box || n->kind == ceq_kind_multibox; }

}  // namespace

// The first three options apply to whichever node is passed in; the ones after the parent test
// apply to the root alone. `bounds` is the node's absolute box, and each overlay adds the node's
// extent, which is relative to that box.
void ceqn_draw::draw_overlays(dc& d, const ceq* node, const myrect& bounds, const myrect& origin) {
  const user_settings& s = get_user_settings();
  // The coordinates below are absolute in the image, so a viewport origin left over from drawing
  // an element would shift the lines.
  d.set_viewport_origin(base_);
  if (s.SBound) draw_bounds_overlay(d, node, bounds);
  if (s.SBaseLine) draw_baseline_overlay(d, node, bounds);
  if (s.SCenterLine) draw_center_line(d, node, bounds);
  if (node->parent) return;
  if (s.SMBaseLine || s.SInsBaseLine) draw_baseline_overlay(d, node, bounds);
  if (s.SMCenterLine) draw_center_line(d, node, bounds);
  if (view_.max_width_margin) draw_max_width_margin(d, origin);
}

void ceqn_draw::draw_bounds_overlay(dc& d, const ceq* node, const myrect& bounds) {
  const myrect& e = node->extent;
  // Skipped only when both sides are below 2: an extent of 1 x 20 is still outlined, one of 1 x 1
  // is not.
  if (e.width() < 2 && e.height() < 2) return;
  vq::platform::selected_pen p(d, overlay_pen(k_bound_color, node->parent != nullptr));
  const int32_t l = bounds.left + e.left, t = bounds.top + e.top;
  const int32_t r = bounds.left + e.right, b = bounds.top + e.bottom;
  d.move_to(l, t);
  d.line_to(r, t);
  d.line_to(r, b);
  d.line_to(l, b);
  d.line_to(l, t);
}

void ceqn_draw::draw_baseline_overlay(dc& d, const ceq* node, const myrect& bounds) {
  const myrect& e = node->extent;
  // Stricter than the outline: the node must be a box or multibox, and both sides must be at least
  // 2.
  if (!is_box_like(node) || e.width() < 2 || e.height() < 2) return;
  vq::platform::selected_pen p(d, overlay_pen(k_baseline_color, node->parent != nullptr));
  // The baseline counts from the top of the box, not from the top of the extent.
  const int32_t y = bounds.top + node->baseline;
  line(d, bounds.left + e.left, y, bounds.left + e.right, y);
}

void ceqn_draw::draw_center_line(dc& d, const ceq* node, const myrect& bounds) {
  const myrect& e = node->extent;
  if (e.width() <= 1 || e.height() <= 1) return;
  vq::platform::selected_pen p(d, overlay_pen(k_center_color, node->parent != nullptr));
  // The middle of the extent, not of the box: with an extent from -4 to 20 the line lies 8 below
  // the box's top.
  const int32_t y = bounds.top + (e.top + e.bottom) / 2;
  line(d, bounds.left + e.left, y, bounds.left + e.right, y);
}

// Paints a filled panel with dark top and left edges and light bottom and right edges. The fill
// covers whatever the DC already shows there, so the node's content has to be drawn after it.
void ceqn_draw::draw_nesting_level(dc& d, const ceq* node, const myrect& bounds) {
  d.set_viewport_origin(base_);
  const int32_t w = editor_->zoom < 900 ? 1 : 2;
  if (node->kind == ceq_kind_multibox) {
    // A multibox gets a plain panel from its bounds instead of its extent, without edges, reaching
    // w + 3 units further right and down: 4 below zoom 900, otherwise 5.
    d.fill_rect({bounds.left, bounds.top, bounds.right + w + 3, bounds.bottom + w + 3},
                vq::platform::solid_brush(k_panel));
    return;
  }
  const myrect& e = node->extent;
  const int32_t l = bounds.left + e.left, t = bounds.top + e.top;
  const int32_t r = bounds.left + e.right, b = bounds.top + e.bottom;
  const ceq* current = editor_->cur_box;
  d.fill_rect({l, t, r, b}, vq::platform::solid_brush(node == current ? k_panel_current : k_panel));
  {
    vq::platform::selected_pen p(d, vq::platform::solid_pen(k_panel_dark, 1));
    // The edges run one unit outside the filled rectangle, from the top right over the top left to
    // the bottom left.
    d.move_to(r + 1, t - 1);
    d.line_to(l - 1, t - 1);
    d.line_to(l - 1, b + 1);
  }
  vq::platform::selected_pen p(d, vq::platform::solid_pen(k_panel_light, 1));
  // There is no move first: the light edges go on from the bottom left corner, where the dark ones
  // ended. A move or another line in between would break the frame.
  d.line_to(r + 1, b + 1);
  d.line_to(r + 1, t - w - 1);
}

void ceqn_draw::draw_max_width_margin(dc& d, const myrect& origin) {
  const float pts = cunit::to_points(editor_->get_spacing(k_max_width_spacing), editor_->get_full_size());
  const float w = editor_->to_device(pts);
  // Written as a negated test so that a NaN width also draws nothing.
  if (!(w > 0.0f)) return;
  int32_t offset = round_to_int(w);
  // A tiny positive width may round to 0; the line then stands one unit from the left edge, as for
  // 0.3.
  if (offset <= 1) offset = 1;
  vq::platform::selected_pen p(d, vq::platform::solid_pen(k_margin_color, 2));
  line(d, origin.left + offset, origin.top, origin.left + offset, origin.bottom - 2);
}

// Only the left and top of `place` are used; the size comes from `extent`. `solid` picks the pen
// here, where the other overlays go by whether the node has a parent.
void ceqn_draw::draw_nudge_outline(dc& d, const myrect& place, const myrect& extent, bool solid) {
  if (extent.width() < 2 && extent.height() < 2) return;
  vq::platform::selected_pen p(d, overlay_pen(nudge_outline_color, !solid));
  const int32_t l = place.left + extent.left, t = place.top + extent.top;
  const int32_t r = place.left + extent.right, b = place.top + extent.bottom;
  line(d, l, t, r, t);
  line(d, r, t, r, b);
  line(d, r, b, l, b);
  line(d, l, b, l, t);
}
