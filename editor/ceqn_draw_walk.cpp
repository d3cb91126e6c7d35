// The plain walk (print, export, previews) and the per-kind dispatch shared
// with the screen walk. Element draw operations take node positions in their
// parent box's coordinates: the walk puts the parent's absolute top-left in
// the DC's viewport origin.
#include <cmath>

#include "core/layout/node_info.h"
#include "core/model/ceq.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/services/display_color.h"
#include "core/services/layout_numbers.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_box.h"
#include "glyphs/cvariable_box.h"
#include "platform/dc/dc.h"

namespace {

using vq::platform::dc;

// Template subtypes of the integrals with limits beside the sign: their sign
// depends on the limits, not on its own rectangles.
constexpr int32_t k_integral_sub = 31;
constexpr int32_t k_integral_subsup = 32;
constexpr int32_t k_box_frame_template = 57;

bool misses(const myrect& b, const myrect& clip) {
  return b.right < clip.left || b.bottom < clip.top || b.left > clip.right || b.top > clip.bottom;
}

// Kinds drawn by their own class when childless; 2, 3, 4 and 21 draw nothing.
bool draws_alone(int32_t kind) {
  return kind == ceq_kind_box || (kind >= ceq_kind_char && kind <= ceq_kind_mathstrut_h);
}

}  // namespace

mypoint ceqn_draw::device_nudge(const ceq* node, int32_t zoom) {
  const double f = static_cast<double>(zoom) / 3200.0;
  return {round_to_int(f * node->nudge.x), round_to_int(f * node->nudge.y)};
}

void ceqn_draw::mark_drawn(ceq* node) {
  const int32_t k = node->kind;
  bool keep = !(k == ceq_kind_variable || (k >= ceq_kind_mathstrut && k <= ceq_kind_mathstrut_h));
  if (k == ceq_kind_integral && node->parent && node->parent->kind == ceq_kind_template &&
      (node->parent->subtype == k_integral_sub || node->parent->subtype == k_integral_subsup)) {
    keep = false;
  }
  node->set_flags(ceq_flag_drawn, keep);
}

void ceqn_draw::remember_drawn_place(ceq* node) {
  node->drawn_box = node->box;
  node->drawn_nudge = node->nudge;
  const auto* info = node->kind == ceq_kind_char ? node_info_as<const cinfo_char>(node) : nullptr;
  if (!info) return;
  for (ceq* a = info->accents; a; a = a->next_accent) {
    a->drawn_box = a->box;
    a->drawn_nudge = a->nudge;
  }
}

void ceqn_draw::draw_node_by_kind(dc& d, ceq* node, mypoint origin) {
  if (draws_alone(node->kind)) draw_element(d, node, origin);
}

void ceqn_draw::draw_element(dc& d, ceq* node, mypoint origin) {
  if (!editor_) return;
  const ceqn_element* e = get_node_element(node);
  if (!e) return;
  d.set_viewport_origin({base_.x + origin.x, base_.y + origin.y});
  e->draw(d, *this, *editor_, node);
}

ceq* ceqn_draw::draw_node_plain(dc& d, ceq* node, mypoint origin, const myrect& clip) {
  // The walk moves the viewport origin from node to node, from the origin the
  // DC came with; the caller gets the DC back mapped as it gave it, so that a
  // copy from it reads where the caller expects.
  const vq::platform::saved_dc_mapping kept(d);
  base_ = d.viewport_origin();
  return walk_plain(d, node, origin, clip);
}

ceq* ceqn_draw::walk_plain(dc& d, ceq* node, mypoint origin, const myrect& clip) {
  if (!node) return nullptr;
  ceq* const next = node->next;
  if (!editor_) return next;
  // The walk reads every child's place: what a key left pending first.
  if (node == editor_->root) editor_->settle_row_tails();
  const mypoint n = device_nudge(node, editor_->zoom);
  const mypoint at{origin.x + n.x, origin.y + n.y};  // the parent's origin, displaced
  myrect b = node->box;
  b.offset(at.x, at.y);
  if (!misses(b, clip)) {
    if (node->child) {
      if (node->kind == ceq_kind_box && node->frame_color >= 2) {
        d.set_viewport_origin({base_.x + at.x, base_.y + at.y});
        celem_box::fill_background(d, nullptr, *editor_, node);
      }
      // Frame fills show in print and export as on the screen.
      draw_frame_fill(d, node, at);
      const mypoint inner{b.left, b.top};
      for (ceq* c = node->child; c;) c = walk_plain(d, c, inner, clip);
      if (node->kind == ceq_kind_template && node->subtype == ceq_subtype_matrix) {
        if (const auto* m = node_info_as<const cinfo_matrix>(node)) {
          for (int32_t i = 0; i + 1 < m->rows; ++i)
            if (ceq* g = m->get_row_line_glyph(i)) walk_plain(d, g, inner, clip);
          for (int32_t i = 0; i + 1 < m->columns; ++i)
            if (ceq* g = m->get_column_line_glyph(i)) walk_plain(d, g, inner, clip);
        }
      }
      if (node->kind == ceq_kind_multibox) draw_element(d, node, at);
    } else {
      draw_node_by_kind(d, node, at);
    }
  }
  mark_drawn(node);
  remember_drawn_place(node);
  d.set_bk_mode(vq::platform::background_mode::transparent);
  return next;
}

void ceqn_draw::draw_frame_fill(dc& d, const ceq* node, mypoint origin) {
  if (node->kind != ceq_kind_template || node->subtype != k_box_frame_template || !node->child) return;
  const ceq* glyph = node->child->next;  // the frame, after the content box
  if (!glyph || glyph->frame_color < 2) return;
  d.set_viewport_origin({base_.x + origin.x, base_.y + origin.y});
  cvariable_box::instance.draw_fill(d, *this, *editor_, node, glyph);
}

void ceqn_draw::draw_equation(dc* d, ceq* root) {
  if (!d || !editor_ || !root) return;
  draw_node_plain(*d, root, {root->box.left, root->box.top}, root->box);
}

void ceqn_draw::draw_into(dc* d, const myrect& rect) {
  if (!d || !editor_ || !editor_->root) return;
  fill_document_background(*d, rect);
  draw_node_plain(*d, editor_->root, {rect.left, rect.top}, rect);
}

void ceqn_draw::fill_document_background(dc& d, const myrect& rect) {
  if (editor_->background_color < 2) return;
  color_unit_t color{};
  if (!editor_->find_color(editor_->background_color, color)) return;
  const vq_colorref c = filter_display_color(color.screen);
  d.set_bk_color(c);
  d.set_bk_mode(vq::platform::background_mode::transparent);
  d.fill_rect({rect.left, rect.top, rect.right, rect.bottom}, vq::platform::solid_brush(c));
}
