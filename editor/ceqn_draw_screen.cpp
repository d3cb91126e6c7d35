// The screen walk: the current image is redrawn from the tree, keeping the
// pixels of unchanged unmoved nodes and copying unchanged moved ones from the
// previous picture. All rectangles are device units in image coordinates.
#include <algorithm>
#include <optional>
#include <vector>

#include "core/layout/node_info.h"
#include "core/layout/row_tail.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_box.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/row_tail.h"
#include "core/services/user_settings.h"
#include "editor/ceqn_draw.h"
#include "editor/ceqn_editor.h"
#include "editor/layout_check.h"
#include "elements/celem_box.h"
#include "platform/dc/cairo_dc.h"
#include "platform/dc/dc.h"

namespace {

using vq::platform::dc;
using vq::platform::irect;
using vq::platform::region;

constexpr vq_colorref k_white = vq::platform::rgb(255, 255, 255);

myrect placed(const myrect& r, const myrect& at) {
  myrect out = r;
  out.offset(at.left, at.top);
  return out;
}

irect to_irect(const myrect& r) { return {r.left, r.top, r.right, r.bottom}; }

bool misses(const myrect& b, const myrect& clip) {
  return b.right < clip.left || b.bottom < clip.top || b.left > clip.right || b.top > clip.bottom;
}

bool same_rect(const myrect& a, const myrect& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Strictly inside: the pixels of a rectangle are all in the last picture.
bool inside(const myrect& q, const myrect& l) {
  return q.left > l.left && q.right < l.right && q.top > l.top && q.bottom < l.bottom;
}

// One pixel wider and taller: GDI fills leave out the right and bottom edge.
irect grown(const myrect& r) { return {r.left, r.top, r.right + 1, r.bottom + 1}; }

bool is_empty_box(const ceq* node) { return node->kind == ceq_kind_box && !node->child; }

const ceq* first_accent(const ceq* node) {
  if (node->kind != ceq_kind_char) return nullptr;
  const auto* info = node_info_as<const cinfo_char>(node);
  return info ? info->accents : nullptr;
}

// Nudges are not part of the extents: a subtree holding a nudged node (or a
// nudged accent) may have ink outside its rectangles, so it is neither kept
// nor copied as a whole but looked at node by node.
bool holds_nudged_part(const ceq* node) {
  for (const ceq* a = first_accent(node); a; a = a->next_accent) {
    if (!a->nudge.is_zero()) return true;
  }
  for (const ceq* c = node->child; c; c = c->next) {
    if (!c->nudge.is_zero() || holds_nudged_part(c)) return true;
  }
  return false;
}

// A matrix's rules run over its cells: when the matrix changed, a cell's
// old pixels may hold a rule that moved, so none of them is kept or copied.
bool redrawn_whole(const ceq* node) {
  if (node->kind != ceq_kind_template || node->subtype != ceq_subtype_matrix) return false;
  if (node->flags & ceq_flag_drawn) return false;
  const auto* mi = node_info_as<const cinfo_matrix>(node);
  if (!mi) return false;
  for (int32_t i = 0; i < cinfo_matrix::max_lines; ++i) {
    if (mi->get_row_line_glyph(i) || mi->get_column_line_glyph(i)) return true;
  }
  return false;
}

}  // namespace

ceqn_draw::ceqn_draw()
    : ceqn_draw([](int32_t w, int32_t h) -> std::unique_ptr<dc> {
        return std::make_unique<vq::platform::cairo_dc>(w, h);
      }) {}

ceqn_draw::ceqn_draw(image_factory factory) : factory_(std::move(factory)) {}

ceqn_draw::~ceqn_draw() { release_images(); }

void ceqn_draw::release_images() {
  current_.reset();
  previous_.reset();
  valid_ = false;
  shown_on_ = nullptr;
}

bool ceqn_draw::resize_images() {
  const int32_t w = view_.visible.width();
  const int32_t h = view_.visible.height();
  const bool first = !current_ || !previous_;
  std::unique_ptr<dc> cur = w > 0 && h > 0 && factory_ ? factory_(w, h) : nullptr;
  std::unique_ptr<dc> prev = cur ? factory_(w, h) : nullptr;
  if (!cur || !prev) {
    release_images();
    return false;
  }
  if (!first) {
    // Keep the part both sizes share.
    const int32_t cw = std::min(view_.last_rendered.width(), w);
    const int32_t ch = std::min(view_.last_rendered.height(), h);
    for (auto [to, from] : {std::pair{cur.get(), current_.get()}, std::pair{prev.get(), previous_.get()}}) {
      to->fill_rect({0, 0, w, h}, vq::platform::solid_brush(k_white));
      if (cw > 0 && ch > 0) to->bit_blt(0, 0, cw, ch, *from, 0, 0);
    }
  }
  current_ = std::move(cur);
  previous_ = std::move(prev);
  // Until the first render has cleared it, the image may hold anything.
  inked_.reset();
  shown_on_ = nullptr;
  valid_ = true;
  return true;
}

void ceqn_draw::render() {
  if (!valid_ || !current_ || !previous_ || !editor_) return;
  // A key may leave the root row's tail pending: the walk adds the shift to
  // the children it looks at, which are only those near the view.
  serial_ = editor_->last_render + 1;
  if (serial_ == 0) serial_ = 1;
  nudge_free_ = false;
  if (caret_kept_in_tree) {
    editor_->nudges.follow_tree_if_changed(editor_->root);
    nudge_free_ = editor_->nudges.first() == nullptr;
  }
  myrect k = view_.visible;
  k.offset(-editor_->scroll_origin.x, -editor_->scroll_origin.y);
  myrect m = view_.visible;
  m.offset(-editor_->last_render_origin.x, -editor_->last_render_origin.y);
  base_ = current_->viewport_origin();
  current_->set_bk_mode(vq::platform::background_mode::transparent);
  // Outside the inked area the image is white already: clearing stops there,
  // and only what this render paints is copied to the previous picture.
  current_->reset_damage();
  irect kept;
  clear_changed_area(k, m, inked_, &kept);
  const std::optional<irect> cleared = painted_area();
  current_->reset_damage();
  draw_view(k, m);
  current_->set_viewport_origin(base_);
  const std::optional<irect> drawn = painted_area();
  if (layout_check().enabled) check_against_full_redraw(k, m);
  std::optional<irect> changed;
  if (cleared && drawn) changed = vq::platform::united(*cleared, *drawn);
  copy_to_previous_picture(changed);
  if (unshown_ && changed) {
    unshown_ = vq::platform::united(*unshown_, *changed);
  } else {
    unshown_.reset();
  }
  if (layout_check().enabled) check_previous_picture();
  inked_.reset();
  if (drawn) inked_ = vq::platform::united(kept, *drawn);
  editor_->set_last_render_rect(editor_->scroll_origin, editor_->zoom);
  editor_->last_render = serial_;
  view_.last_rendered = view_.visible;
}

int32_t ceqn_draw::child_run::shift_of(const ceq* child) const {
  return tail && child->tail_tag == tail->tag ? tail->pending : 0;
}

bool ceqn_draw::child_run::stale(const ceq* child) const {
  return row && row->passed_children && child->drawn_render != row->walked_render;
}

ceq* ceqn_draw::caret_child(const ceq* row) const {
  if (editor_->cur_box == row) return editor_->cur_item ? editor_->cur_item : row->child;
  for (ceq* n = editor_->cur_box; n; n = n->parent) {
    if (n->parent == row) return n;
  }
  return nullptr;
}

ceqn_draw::child_run ceqn_draw::children_to_walk(ceq* node, const myrect& b) const {
  child_run run;
  run.first = node->child;
  if (node->kind != ceq_kind_box) return run;
  run.row = node_info_as<const cinfo_box>(node);
  run.tail = kept_tail_of(node);
  // In the document's row, when its children stand in order across, the
  // walk starts at the caret's child and goes either way only as far as a
  // child may still reach into the view: a key in a long row looks at the
  // children on the screen, not at the whole row.
  // Nesting panels are drawn for boxes out of view too, and may reach into it.
  if (!caret_kept_in_tree || looks_at_every_child || node != editor_->root || !nudge_free_ || !run.row ||
      !run.row->order.ordered || get_user_settings().SNestingLevel) {
    return run;
  }
  ceq* const from = caret_child(node);
  if (!from || from->parent != node) return run;
  const myrect& v = view_.visible;
  const auto left_of = [&](const ceq* c) { return b.left + c->box.left + run.shift_of(c); };
  // Every child before `first` ends left of its own left plus the widest
  // width, which is left of the view.
  ceq* first = from;
  while (first->prev && left_of(first) + run.row->order.widest >= v.left) first = first->prev;
  // Every child from `stop` on starts right of the view.
  ceq* stop = from;
  while (stop && left_of(stop) <= v.right) stop = stop->next;
  run.first = first;
  run.stop = stop;
  run.passes = first != node->child || stop != nullptr;
  return run;
}



void ceqn_draw::collect_kept_region(const ceq* node, const myrect& k, const myrect& m, int32_t shift, bool stale,
                                    std::vector<irect>& kept) const {
  const myrect& v = view_.visible;
  const myrect& l = view_.last_rendered;
  // A nudged node is drawn, and remembered, at its displaced place.
  myrect b = placed(node->box, k);
  const mypoint n = device_nudge(node, editor_->zoom);
  b.offset(shift + n.x, n.y);
  const myrect q = placed(node->drawn_box, m);
  if (b.right < v.left || b.left > v.right || b.bottom < v.top || b.top > v.bottom) return;
  // Passed by when its row was last walked: nothing of it is where it remembers.
  if (stale) return;
  myrect bv = b, ql = q;
  bv.offset(-v.left, -v.top);
  ql.offset(-l.left, -l.top);
  // Kept only when the walk will skip it too (strictly inside the last
  // picture); a node it redraws must find its area cleared, or its
  // anti-aliased ink is painted twice.
  if (reuse_ && (node->flags & ceq_flag_drawn) && same_rect(bv, ql) && inside(q, l) && !holds_nudged_part(node)) {
    for (const ceq* a = first_accent(node); a; a = a->next_accent) {
      const myrect ab = placed(a->box, b);
      const myrect aq = placed(a->drawn_box, q);
      if (same_rect(ab, aq) && ab.right > v.left && ab.left < v.right && ab.bottom > v.top && ab.top < v.bottom) {
        kept.push_back(grown(ab));
      }
    }
    kept.push_back(grown(is_empty_box(node) ? b : placed(node->extent, b)));
    return;
  }
  if (redrawn_whole(node)) return;
  const child_run run = children_to_walk(const_cast<ceq*>(node), b);
  for (const ceq* c = run.first; c != run.stop; c = c->next) {
    collect_kept_region(c, b, q, run.shift_of(c), run.stale(c), kept);
  }
}

void ceqn_draw::clear_changed_area(const myrect& k, const myrect& m, const std::optional<irect>& within,
                                   irect* kept_bounds) {
  std::vector<irect> kept;
  if (editor_->root) collect_kept_region(editor_->root, k, m, 0, false, kept);
  irect area = to_irect(view_.visible);
  if (within) {
    area = {std::max(area.left, within->left), std::max(area.top, within->top), std::min(area.right, within->right),
            std::min(area.bottom, within->bottom)};
  }
  current_->set_viewport_origin(base_);
  if (!area.empty() && restorable()) {
    // Both images hold the last picture: paint the whole area white and
    // copy the kept rectangles back, which leaves the same pixels as
    // painting around them and is far cheaper than a region of hundreds of
    // fragments.
    current_->fill_region(region(area), vq::platform::solid_brush(k_white));
    for (const irect& r : kept) {
      const irect c{std::max(r.left, area.left), std::max(r.top, area.top), std::min(r.right, area.right),
                    std::min(r.bottom, area.bottom)};
      if (!c.empty()) current_->bit_blt(c.left, c.top, c.right - c.left, c.bottom - c.top, *previous_, c.left, c.top);
    }
  } else if (const region changed = region::difference(area, kept); !changed.empty()) {
    current_->fill_region(changed, vq::platform::solid_brush(k_white));
  }
  if (kept_bounds) {
    *kept_bounds = {};
    for (const irect& r : kept) *kept_bounds = vq::platform::united(*kept_bounds, r);
  }
}

void ceqn_draw::draw_view(const myrect& k, const myrect& m) {
  // The background goes over kept nodes too; with a background colour the
  // nodes are drawn in full so that none is covered.
  reuse_ = editor_->background_color < 2;
  fill_document_background(*current_, k);
  if (editor_->root) draw_node(*current_, editor_->root, k, m, view_.visible);
  reuse_ = true;
}

void ceqn_draw::clear_drawn_flags(ceq* node) {
  for (; node; node = node->next) {
    node->set_flags(ceq_flag_drawn, false);
    clear_drawn_flags(node->child);
  }
}

ceq* ceqn_draw::draw_node(dc& d, ceq* node, const myrect& k, const myrect& m, const myrect& clip) {
  ceq* const next = node->next;
  if (node->nudge.x != 0 || node->nudge.y != 0) {
    draw_nudged_node(d, node, k, m, clip);
    return next;
  }
  const myrect b = placed(node->box, k);
  const myrect q = placed(node->drawn_box, m);
  myrect bounds = b;
  bounds.offset(-clip.left, -clip.top);
  const user_settings& s = get_user_settings();
  if (s.SNestingLevel) {
    if (node->kind == ceq_kind_box || (node->kind == ceq_kind_multibox && !node->parent)) {
      draw_nesting_level(d, node, bounds);
    }
    node->set_flags(ceq_flag_drawn, false);
  }
  if (!misses(b, clip)) {
    const myrect& l = view_.last_rendered;
    const bool unchanged = reuse_ && (node->flags & ceq_flag_drawn) != 0 && !holds_nudged_part(node);
    const bool in_place = unchanged && same_rect(b, q) && inside(q, l);
    if (!in_place) {
      if (!(unchanged && copy_moved(d, node, b, q, clip))) {
        if (redrawn_whole(node)) clear_drawn_flags(node->child);
        if (node->child) {
          draw_children(d, node, b, q, clip);
        } else {
          draw_node_by_kind(d, node, {k.left, k.top});
        }
        mark_drawn(node);
      }
      draw_overlays(d, node, bounds, k);
    }
  }
  remember_drawn_place(node);
  node->drawn_render = serial_;
  return next;
}

void ceqn_draw::draw_children(dc& d, ceq* node, const myrect& b, const myrect& q,
                              const myrect& clip) {
  if (node->kind == ceq_kind_box && node->frame_color >= 2) {
    d.set_viewport_origin({base_.x + b.left - node->box.left, base_.y + b.top - node->box.top});
    celem_box::fill_background(d, nullptr, *editor_, node);
  }
  if (node->kind == ceq_kind_template && node->subtype == ceq_subtype_matrix) {
    if (const auto* mi = node_info_as<const cinfo_matrix>(node)) {
      for (int32_t i = 0; i + 1 < mi->columns; ++i)
        if (ceq* g = mi->get_column_line_glyph(i)) draw_node(d, g, b, q, clip);
      for (int32_t i = 0; i + 1 < mi->rows; ++i)
        if (ceq* g = mi->get_row_line_glyph(i)) draw_node(d, g, b, q, clip);
    }
  }
  draw_frame_fill(d, node, {b.left - node->box.left, b.top - node->box.top});
  const child_run run = children_to_walk(node, b);
  for (ceq* c = run.first; c != run.stop;) {
    if (run.stale(c)) {
      // Drawn in full, with nothing of it taken from the last picture.
      c->set_flags(ceq_flag_drawn, false);
      clear_drawn_flags(c->child);
    }
    // A child of a kept tail is drawn, and remembered, where it stands.
    const int32_t shift = run.shift_of(c);
    c->box.offset(shift, 0);
    ceq* const next = draw_node(d, c, b, q, clip);
    c->box.offset(-shift, 0);
    c = next;
  }
  if (node->kind == ceq_kind_box) {
    if (auto* row = node_info_as<cinfo_box>(node)) {
      row->walked_render = serial_;
      row->passed_children = run.passes;
    }
  }
  if (node->kind == ceq_kind_multibox) {
    draw_element(d, node, {b.left - node->box.left, b.top - node->box.top});
  }
}

bool ceqn_draw::copy_moved(dc& d, const ceq* node, const myrect& b, const myrect& q,
                           const myrect& clip) {
  const myrect& l = view_.last_rendered;
  if (node->drawn_nudge.x != 0 || node->drawn_nudge.y != 0) return false;
  if (editor_->zoom != editor_->layout_zoom) return false;
  if (b.width() != q.width() || b.height() != q.height()) return false;
  if (!(q.right > l.left && q.left < l.right && q.bottom > l.top && q.top < l.bottom)) return false;
  // A node cut by an edge of the last picture must move inward, so that its
  // cut-off part does not come into view.
  const auto straddles = [](int32_t lo, int32_t hi, int32_t e) { return lo < e && e < hi; };
  if (straddles(q.left, q.right, l.left) && q.left < b.left) return false;
  if (straddles(q.left, q.right, l.right) && q.left > b.left) return false;
  if (l.width() < clip.width()) return false;
  if (straddles(q.top, q.bottom, l.top) && q.top < b.top) return false;
  if (straddles(q.top, q.bottom, l.bottom) && q.top > b.top) return false;
  if (l.height() < clip.height()) return false;

  // The same pixels the kept region holds: one wider and taller than the
  // rectangle, whose right and bottom edges carry ink too.
  myrect src, dst;
  if (first_accent(node)) {
    src = {q.left, q.top, q.right + 1, q.top + node->extent.bottom + 1};
    dst = {b.left, b.top, b.right + 1, b.top + node->extent.bottom + 1};
  } else {
    src = is_empty_box(node) ? q : placed(node->extent, q);
    dst = is_empty_box(node) ? b : placed(node->extent, b);
    src.right += 1;
    src.bottom += 1;
    dst.right += 1;
    dst.bottom += 1;
  }
  // Clip the destination and shift the source by as much on each side.
  const int32_t dl = std::max(0, clip.left - dst.left), dt = std::max(0, clip.top - dst.top);
  const int32_t dr = std::max(0, dst.right - clip.right), db = std::max(0, dst.bottom - clip.bottom);
  dst = {dst.left + dl, dst.top + dt, dst.right - dr, dst.bottom - db};
  src = {src.left + dl, src.top + dt, src.right - dr, src.bottom - db};
  // Pixels from outside the last picture were never drawn: draw in full.
  if (dst.width() > 0 && dst.height() > 0 &&
      (src.left < l.left || src.top < l.top || src.right > l.right || src.bottom > l.bottom)) {
    return false;
  }
  if (dst.width() > 0 && dst.height() > 0) {
    d.set_viewport_origin(base_);
    d.set_mix_mode(vq::platform::mix_mode::copy);
    d.bit_blt(dst.left, dst.top, dst.width(), dst.height(), *previous_, src.left, src.top);
  }
  return true;
}

void ceqn_draw::draw_nudged_node(dc& d, ceq* node, const myrect& k, const myrect& m,
                                 const myrect& clip) {
  const mypoint saved = node->nudge;
  const mypoint n = device_nudge(node, editor_->zoom);
  node->nudge = {};
  const bool outline = get_user_settings().SNudgedParts != 0;
  myrect at = placed(node->box, k);
  at.offset(-clip.left, -clip.top);
  if (outline) draw_nudge_outline(d, at, node->extent, false);
  node->box.offset(n.x, n.y);
  draw_node(d, node, k, m, view_.visible);
  if (outline) {
    at.offset(n.x, n.y);
    draw_nudge_outline(d, at, node->extent, true);
  }
  node->box.offset(-n.x, -n.y);
  node->nudge = saved;
}
