// Box element: row layout, empty slots, size levels, factory, drawing and
// writing. The advance rules live in celem_box_pairs.cpp and
// celem_box_template_pairs.cpp, reading in celem_box_read.cpp, the kept tail
// of a long row in celem_box_tail.cpp.
#include "elements/celem_box.h"

#include <algorithm>
#include <cstdint>
#include <new>

#include "core/base/vq_error.h"
#include "core/layout/auto_styles.h"
#include "core/layout/node_info.h"
#include "core/layout/node_measures.h"
#include "core/layout/row_tail.h"
#include "core/model/ceq.h"
#include "core/model/ceqn.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_box.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_phantom.h"
#include "core/native/ceqn_export_mgr.h"
#include "core/native/native_write.h"
#include "core/services/display_color.h"
#include "core/services/user_settings.h"
#include "core/tables/spacing_index.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_box_tail.h"
#include "platform/dc/dc.h"

const celem_box celem_box::instance;

namespace {

// Field mask of a box's attribute block: level, colour, frame bits and value.
constexpr uint32_t k_box_attributes = 0x7C0802;
// Grey of the empty-slot frame.
constexpr vq_colorref k_slot_frame = vq::platform::rgb(150, 150, 150);

// Ascent part of the row's size: the least distance from the top of a row
// to its baseline (device units, float). Computed in double and stored as a
// float, as the layout always held it.
struct row_metrics {
  float ascent;   // size x (100 - bd) / 100
  float descent;  // size x bd / 100
};

row_metrics row_metrics_of(const ceqn& doc, const ceq* box) {
  const float full = doc.get_full_size();
  const float s = cunit::to_points(doc.get_size(box->get_size_level()), full);
  const double dev = doc.to_device(s);
  // The baseline displacement is used by its bare value, whatever its unit.
  const double bd = doc.get_spacing(baseline_displacement).value;
  return {static_cast<float>(dev * (100.0 - bd) / 100.0), static_cast<float>(dev * bd / 100.0)};
}

void place_top(ceq* c, int32_t top) { c->box.offset(0, top - c->box.top); }
void place_left(ceq* c, int32_t left) { c->box.offset(left - c->box.left, 0); }

// Adds a child just placed, with the advance that places the next one.
void note_placed(row_order& order, const ceq* c, int32_t advance) {
  if (advance < 0 && c->next) order.ordered = false;
  order.widest = std::max(order.widest, c->box.width());
}

// Horizontal walk from `from` to the end of the row; returns the right end.
int32_t place_from(const ceqn& doc, ceq* from, int32_t x, row_order& order) {
  for (ceq* c = from; c; c = c->next) {
    place_left(c, x);
    const int32_t advance = celem_box::advance(&doc, c);
    x = c->box.left + advance;
    note_placed(order, c, advance);
  }
  return x;
}

// Baseline of the row: the ascent part of its size or the lowest child baseline.
int32_t row_baseline(ceq* box, int32_t least) {
  int32_t t = least;
  for (const ceq* c = box->child; c; c = c->next) t = std::max(t, c->baseline);
  return t;
}

// How far back from the first re-placed child the kept prefix of the row is
// looked for, and how far back from it the next one ends. The first layout's
// ends further back: the next key restyles the letters before it (a function
// name may end there), and the prefix must end before them.
constexpr int32_t k_prefix_search = 64;
constexpr int32_t k_prefix_margin = 4;
constexpr int32_t k_first_prefix_margin = 32;

// The first layout in one walk over the children after the baseline's: the
// advance of a child reads the widths, ink and fonts of it and its neighbours,
// never their heights, places or layout flags, so each child is placed across
// and down, measured and marked before the walk moves on. A long row is read
// twice instead of six times.
void layout_row_first(ceqn& doc, ceq* box, int32_t baseline) {
  auto* info = node_info_as<cinfo_box>(box);
  int32_t x = 0;
  int32_t bottom = 0;
  children_ink ink;
  bool marking = true;
  // What was read up to each of the last few children: the prefix kept ends
  // a few children before the row's end, where typing goes on.
  row_prefix recent[k_first_prefix_margin + 1];
  int32_t greatest = INT32_MIN;
  int64_t count = 0;
  row_order order{true, 0};
  for (ceq* c = box->child; c; c = c->next) {
    place_left(c, x);
    const int32_t advance = celem_box::advance(&doc, c);
    x = c->box.left + advance;
    note_placed(order, c, advance);
    place_top(c, baseline - c->baseline);
    bottom = std::max(bottom, c->box.bottom);
    ink.add(c);
    greatest = std::max(greatest, c->baseline);
    recent[count++ % (k_first_prefix_margin + 1)] = {c, greatest, bottom, ink.rect()};
    // Marked up to the first child that is laid out and not new.
    if (marking && is_clean(c) && !has_flags(c, ceq_flag_new)) marking = false;
    if (marking) mark_laid_out(c);
  }
  box->baseline = baseline;
  mark_laid_out(box);
  if (info) {
    info->relayout_from = nullptr;
    info->prefix = count > k_first_prefix_margin ? recent[count % (k_first_prefix_margin + 1)] : row_prefix{};
    info->order = order;
  }
  box->box.set(0, 0, std::max(x, 0), bottom);
  box->extent = ink.rect();
}

}  // namespace

void celem_box::layout(ceqn& doc, ceq* node) const {
  if (!node) return;
  if (node->child) {
    layout_row(doc, node);
  } else {
    // An emptied row keeps nothing of the children it had.
    if (auto* info = node_info_as<cinfo_box>(node)) {
      info->prefix = {};
      info->tail.reset();
    }
    layout_empty(doc, node);
  }
}

namespace {

// The kept prefix when it ends before `p`, else null.
const row_prefix* prefix_before(const cinfo_box* info, const ceq* p) {
  if (!info || !info->prefix.last) return nullptr;
  int32_t steps = 0;
  for (const ceq* c = p->prev; c && steps < k_prefix_search; c = c->prev, ++steps) {
    if (c == info->prefix.last) return &info->prefix;
  }
  return nullptr;
}

}  // namespace

// First layout: every child placed from the left. Later layouts re-place
// only from the child before the first changed one; the prefix keeps its
// positions. The baseline and height are always taken over all children, so
// a row whose tallest child was replaced shrinks as a full layout would; what
// the last layout read of the untouched prefix is kept, so only the children
// after it are read again. In the document's row, what it read of the
// untouched children after the change is kept too (elements/celem_box_tail.h):
// a key in the middle of a long row places only the children near it.
void celem_box::layout_row(ceqn& doc, ceq* box) {
  if (!box || !box->child) return;
  auto* info = node_info_as<cinfo_box>(box);
  const auto least = static_cast<int32_t>(row_metrics_of(doc, box).ascent);
  if (!is_laid_out(box)) {
    // Every child is placed anew: nothing the last layout kept is read.
    if (info) info->tail.reset();
    layout_row_first(doc, box, row_baseline(box, least));
    return;
  }
  // Only the document's row keeps a tail: the layout of a row's parent may
  // read the places of the row's children (alignment marks, kerning into a
  // template).
  if (box != doc.root || !usable_tail(box)) drop_row_tail(box);
  ceq* start = box->child;
  if (info && info->relayout_from && info->relayout_from->parent == box) {
    start = info->relayout_from;
  }
  ceq* p = start->prev ? start->prev : start;
  while (is_clean(p) && p->next && is_clean(p->next) && !in_kept_tail(p->next)) p = p->next;
  // The gap in front of the node before the change may depend on what
  // follows that node (a sign that now has an operand after it): place it
  // anew from its own left neighbour.
  if (p->prev) p = p->prev;
  // The node before a run of spacers pairs with the node after them, so
  // its advance may have changed too.
  while (p->prev && is_spacer(p)) p = p->prev;
  if (in_kept_tail(p)) drop_row_tail(box);
  const row_prefix* kept = prefix_before(info, p);
  ceq* rest = kept ? kept->last->next : box->child;
  // A fence may re-set its content box's baseline to centre it: the row's
  // own baseline is where its untouched first child still sits.
  const ceq* first = box->child;
  const int32_t t0 = first != start ? first->box.top + first->baseline : box->baseline;
  box_tail::placed_run run = box_tail::place_children(doc, p, usable_tail(box));
  // The children before `p` and those of the tail keep their places among
  // themselves; `p` itself was placed from its own left.
  row_order order = info ? info->order : row_order{};
  if (run.steps_back) order.ordered = false;
  order.widest = std::max(order.widest, run.widest);
  row_tail* tail = run.stop ? info->tail.get() : nullptr;
  // A tail placed to the end, broken or passed whole, is kept no longer.
  if (!tail && info) info->tail.reset();
  int32_t t = std::max(least, kept ? kept->baseline : least);
  for (const ceq* c = rest; c != run.stop; c = c->next) t = std::max(t, c->baseline);
  if (tail) t = std::max(t, tail->baseline.value());
  // A moved baseline moves every child; otherwise only the re-placed run.
  if (t != t0) {
    if (tail) {
      info->tail.reset();
      tail = nullptr;
      run.x = place_from(doc, run.stop, run.x, order);
      run.stop = nullptr;
    }
    kept = nullptr;
    rest = box->child;
  }
  for (ceq* c = (t != t0) ? box->child : start; c && c != run.stop; c = c->next) place_top(c, t - c->baseline);
  box->baseline = t;
  if (tail) {
    // Every child laid out in this pass, up to the tail, is marked.
    for (ceq* c = start; c && c != run.stop; c = c->next) {
      if (!is_clean(c) || has_flags(c, ceq_flag_new)) mark_laid_out(c);
    }
  } else {
    for (ceq* c = start; c && !(is_clean(c) && !has_flags(c, ceq_flag_new)); c = c->next) mark_laid_out(c);
  }
  mark_laid_out(box);
  if (info) info->relayout_from = nullptr;
  // The next prefix ends a few children before this layout's first re-placed one.
  const ceq* next_last = p;
  for (int32_t i = 0; i < k_prefix_margin && next_last; ++i) next_last = next_last->prev;
  row_prefix next = kept ? *kept : row_prefix{};
  int32_t baseline = kept ? kept->baseline : INT32_MIN;
  int32_t bottom = kept ? kept->bottom : 0;
  children_ink ink = kept ? children_ink(kept->ink) : children_ink();
  // Read to the row's end, the document's row keeps the children from a few
  // after the last changed one as its tail, for the next key.
  const ceq* tail_first = nullptr;
  if (!tail && box == doc.root && run.last_dirty) {
    tail_first = run.last_dirty;
    for (int32_t i = 0; i <= k_tail_reach && tail_first; ++i) tail_first = tail_first->next;
  }
  box_tail::tail_builder builder(tail_first);
  for (ceq* c = rest; c != run.stop; c = c->next) {
    baseline = std::max(baseline, c->baseline);
    bottom = std::max(bottom, c->box.bottom);
    ink.add(c);
    if (c == next_last) next = {c, baseline, bottom, ink.rect()};
    builder.add(c);
  }
  int32_t end = run.x;
  if (tail) {
    bottom = std::max(bottom, tail->bottom.value());
    ink.add_part(box_tail::ink_of(*tail));
    end = box_tail::end_of(*tail);
  } else if (info) {
    info->tail = builder.finish(run.x);
  }
  if (info) {
    info->prefix = next;
    info->order = order;
  }
  box->box.set(0, 0, std::max(end, 0), bottom);
  box->extent = ink.rect();
  guard_row_tail(box);
}

// An empty slot is half as wide as the ascent part of its size and exactly
// one size tall.
void celem_box::layout_empty(ceqn& doc, ceq* box) {
  if (!box) return;
  const row_metrics m = row_metrics_of(doc, box);
  doc.get_node_font_name(box, box->font.face);
  box->font.face_flags = doc.get_node_face_flags(box);
  box->font.set_size(doc.get_node_font_size(box), false);
  box->font.myfont::measure(static_cast<float>(doc.zoom));
  const auto w = static_cast<int32_t>(static_cast<double>(m.ascent) * 0.5);
  const auto h = static_cast<int32_t>(static_cast<double>(m.ascent) + static_cast<double>(m.descent));
  box->box.set(0, 0, w, h);
  box->extent.set(1, 0, box->box.width(), box->box.height() - 1);
  box->baseline = static_cast<int32_t>(m.ascent);
}

void celem_box::set_size_level(ceq* node, int32_t level) const {
  if (!node) return;
  node->reset_format(level);
  for (ceq* c = node->child; c; c = c->next) {
    c->reset_format(level);
    switch (c->kind) {
      case ceq_kind_box:
        set_size_level(c, level);
        break;
      case ceq_kind_template:
        if (const ceqn_element* e = get_template_element(c->subtype)) e->set_size_level(c, level);
        break;
      case ceq_kind_char:
        if (auto* ci = node_info_as<cinfo_char>(c)) {
          for (ceq* a = ci->accents; a; a = a->next_accent) a->reset_format(level);
        }
        break;
      case ceq_kind_vphantom:
      case ceq_kind_hphantom:
        if (auto* ph = node_info_as<cinfo_phantom>(c); ph && ph->content &&
                                                        !has_flags(ph->content, ceq_flag_level)) {
          ph->content->reset_format(level);
          set_size_level(ph->content, level);
        }
        break;
      default:
        break;
    }
  }
  apply_auto_styles(node);
}

ceq* celem_box::make_node(int32_t subtype, int32_t level) {
  ceq* node = ceq::create(ceq_kind_box, subtype, 0);
  if (!node) return nullptr;
  auto* info = new (std::nothrow) cinfo_box;
  if (!info) {
    delete node;
    return nullptr;
  }
  node->info = info;
  node->level = level;
  return node;
}

ceq* celem_box::write_native(ceqn& doc, mystring& out, ceq* node) const {
  if (!node) return nullptr;
  native_put(out, "\\B");
  ceqn_export_mgr::write_attributes(doc, out, node, k_box_attributes);
  native_put(out, '{');
  if (const auto* info = node_info_as<cinfo_box>(node)) {
    const cunit* spacings[] = {&info->line_spacing_1, &info->line_spacing_2};
    for (int32_t i = 0; i < 2; ++i) {
      if (spacings[i]->value == 0.0f) continue;
      native_put(out, "\\LS(");
      native_put_int(out, i + 1);
      native_put(out, ',');
      native_put_int(out, spacings[i]->unit);
      native_put(out, ',');
      native_put_float(out, spacings[i]->value);
      native_put(out, ')');
    }
  }
  ceqn_export_mgr::write_children(doc, out, node);
  native_put(out, '}');
  return node->next;
}

void celem_box::fill_background(vq::platform::dc& dc, const void* /*unused*/, const ceqn& doc,
                                const ceq* node) {
  if (!node || node->frame_color < 2) return;
  color_unit_t color{};
  if (!doc.find_color(node->frame_color, color)) return;
  const myrect& b = node->box;
  const vq::platform::brush brush{vq::platform::brush_style::solid,
                                  filter_display_color(color.screen)};
  dc.fill_rect({b.left, b.top, b.right, b.bottom}, brush);
}

void celem_box::draw_empty(vq::platform::dc& dc, const ceqn& doc, const ceq* node,
                           bool show_frame) {
  if (!node || node->child) return;
  fill_background(dc, nullptr, doc, node);
  if (!show_frame || get_user_settings().SNestingLevel) return;
  const myrect& b = node->box;
  vq::platform::selected_pen pen(dc, {vq::platform::pen_style::solid, 1, k_slot_frame});
  dc.move_to(b.left, b.top);
  dc.line_to(b.right - 1, b.top);
  dc.line_to(b.right - 1, b.bottom - 1);
  dc.line_to(b.left, b.bottom - 1);
  dc.line_to(b.left, b.top);
}

void celem_box::draw(vq::platform::dc& dc, ceqn_draw& /*renderer*/, ceqn_editor& doc,
                     ceq* node) const {
  draw_empty(dc, doc, node, doc.show_empty_slots != 0);
}
