// Exchange of formats between live nodes and their copy: the undo and redo
// of every formatting command. Structure and node links never change hands.
#include <utility>

#include "core/layout/auto_styles.h"
#include "core/layout/node_info.h"
#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_accent.h"
#include "core/model/cinfo_align.h"
#include "core/model/cinfo_box.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/model/cinfo_char.h"
#include "core/model/cinfo_largeop.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_multibox.h"
#include "core/model/cinfo_stretch.h"
#include "editor/ceqn_editor.h"
#include "editor/selection_copy.h"

namespace {

// Trades formatting between the live nodes of a block selection and the nodes of its
// selection_copy, so that a second call trades it back. swap_selection_format picks the node pairs
// by the kind of the copy, swap_subtree_format walks two trees in step, and swap_node_format
// exchanges the fields of one pair. Pairing is by position, so both trees must still have the same
// shape. The live node has to be the first argument, because that side alone loses its layout
// flags in the exchange.
constexpr uint32_t k_layout_bits = ceq_flag_laid_out | ceq_flag_drawn;

// The caller names T, which lets a captureless lambda convert to the function pointer. False means
// that a record is null or of another class and nothing was exchanged, so the || chain in
// swap_info_values goes on to the next class and stops at the first match.
template <class T>
bool swap_if(ceq_info* a, ceq_info* b, void (*fn)(T&, T&)) {
  auto* x = dynamic_cast<T*>(a);
  auto* y = dynamic_cast<T*>(b);
  if (!x || !y) return false;
  fn(*x, *y);
  return true;
}

// Exchanges the values of two records of one class; links to nodes (accents,
// phantom content, matrix line glyphs, restart points) stay with their node.
void swap_info_values(ceq_info* a, ceq_info* b) {
  if (!a || !b) return;
  swap_if<cinfo_box>(a, b, [](cinfo_box& x, cinfo_box& y) {
    std::swap(x.line_spacing_1, y.line_spacing_1);
    std::swap(x.line_spacing_2, y.line_spacing_2);
  }) ||
      swap_if<cinfo_multibox>(a, b, [](cinfo_multibox& x, cinfo_multibox& y) {
        std::swap(x.align, y.align);
        std::swap(x.align_value, y.align_value);
        std::swap(x.per_line, y.per_line);
      }) ||
      swap_if<cinfo_align>(a, b, [](cinfo_align& x, cinfo_align& y) {
        std::swap(x.mode, y.mode);
        std::swap(x.align, y.align);
        std::swap(x.align_value, y.align_value);
      }) ||
      swap_if<cinfo_matrix>(a, b, [](cinfo_matrix& x, cinfo_matrix& y) {
        std::swap(x.column_value, y.column_value);
        std::swap(x.column_align, y.column_align);
      }) ||
      swap_if<cinfo_boxstyle>(a, b, [](cinfo_boxstyle& x, cinfo_boxstyle& y) { std::swap(x.style, y.style); }) ||
      swap_if<cinfo_stretch>(a, b, [](cinfo_stretch& x, cinfo_stretch& y) {
        std::swap(x.whole_glyph, y.whole_glyph);
        std::swap(x.variant, y.variant);
      }) ||
      swap_if<cinfo_largeop>(a, b, [](cinfo_largeop& x, cinfo_largeop& y) {
        std::swap(x.symbol, y.symbol);
        std::swap(x.limits, y.limits);
      }) ||
      swap_if<cinfo_accent>(a, b, [](cinfo_accent& x, cinfo_accent& y) { std::swap(x.accent_type, y.accent_type); }) ||
      swap_if<cinfo_char>(a, b, [](cinfo_char& x, cinfo_char& y) { std::swap(x.function_index, y.function_index); });
}

bool swap_node_format(ceq* a, ceq* b) {
  if (!a || !b) return false;
  // Both levels are read before either is written, so the second read cannot pick up an exchanged
  // value.
  const int32_t la = a->get_size_level();
  const int32_t lb = b->get_size_level();
  a->level = lb;
  b->level = la;
  std::swap(a->kind, b->kind);
  std::swap(a->style, b->style);
  std::swap(a->spacing_class, b->spacing_class);
  std::swap(a->color, b->color);
  std::swap(a->frame_color, b->frame_color);
  std::swap(a->value, b->value);
  std::swap(a->box, b->box);
  std::swap(a->drawn_box, b->drawn_box);
  std::swap(a->extent, b->extent);
  std::swap(a->nudge, b->nudge);
  std::swap(a->drawn_nudge, b->drawn_nudge);
  std::swap(a->baseline, b->baseline);
  std::swap(a->visited, b->visited);
  std::swap(a->spacing_value, b->spacing_value);
  std::swap(a->font, b->font);
  a->kept.swap(b->kept);  // explicit values layout replaced go with their node's values
  // Not a plain swap: the live node takes the copy's flags without the layout bits, while the copy
  // receives the live node's flags whole. If a has laid_out and X, and b has laid_out and Y, a
  // ends with Y and b with laid_out and X.
  const uint32_t fa = a->flags;
  a->flags = b->flags & ~k_layout_bits;
  b->flags = fa;
  swap_info_values(a->info, b->info);
  return true;
}

}  // namespace

// False means that a node was null or that b ran out of accents or children before a did. Pairs
// exchanged up to that point stay exchanged, and surplus nodes in b are ignored.
bool ceqn_editor::swap_subtree_format(ceq* a, ceq* b) {
  if (!swap_node_format(a, b)) return false;
  auto* ca = node_info_as<cinfo_char>(a);
  auto* cb = node_info_as<cinfo_char>(b);
  if (ca && cb) {
    ceq* y = cb->accents;
    for (ceq* x = ca->accents; x; x = x->next_accent, y = y->next_accent) {
      if (!y) return false;
      swap_node_format(x, y);
    }
  }
  auto* ma = node_info_as<cinfo_matrix>(a);
  auto* mb = node_info_as<cinfo_matrix>(b);
  if (ma && mb) {
    for (int32_t i = 0; i < cinfo_matrix::max_lines; ++i) {
      // A line without a glyph on either side is passed over, and this does not count as a
      // failure.
      swap_node_format(ma->row_line[i].glyph, mb->row_line[i].glyph);
      swap_node_format(ma->column_line[i].glyph, mb->column_line[i].glyph);
    }
  }
  ceq* y = b->child;
  for (ceq* x = a->child; x; x = x->next, y = y->next) {
    if (!y || !swap_subtree_format(x, y)) return false;
  }
  return true;
}

bool ceqn_editor::swap_selection_format(selection_copy& c) {
  if (!block_sel) return false;
  auto restyle = [this](ceq* box) {
    if (!box) return;
    if (box->kind == ceq_kind_multibox) {
      for (ceq* l = box->child; l; l = l->next) apply_auto_styles(l);
    } else {
      apply_auto_styles(box);
    }
    // Covers the whole box, so nodes that had no partner in the copy lose their layout flags too.
    mark_subtree(box, k_layout_bits, false);
  };
  bool ok = true;
  switch (c.kind) {
    case selection_copy_multibox:
    case selection_copy_box:
      if (!c.first_box || !c.copy) return false;
      invalidate_upwards(c.first_box->child ? c.first_box->child : c.first_box);
      ok = swap_subtree_format(c.first_box, c.copy);
      restyle(c.first_box);
      break;
    case selection_copy_lines: {
      if (!c.first_box || !c.last_box || !c.copy || !c.copy_end) return false;
      ceq* live = c.first_item;
      // The first line is paired forwards from first_item. A failed pair clears ok but does not
      // stop the loop, so the remaining pairs are still exchanged.
      for (ceq* x = c.copied_head; x && live; x = x->next, live = live->next) ok &= swap_subtree_format(live, x);
      ceq* cl = c.copy->next;
      for (ceq* l = c.first_box->next; l && l != c.last_box && cl && cl != c.copy_end; l = l->next, cl = cl->next) {
        ok &= swap_subtree_format(l, cl);
      }
      // The last line is paired backwards from last_item, so copied_tail has to be the last node
      // of its list and not the first.
      live = c.last_item;
      for (ceq* x = c.copied_tail; x && live; x = x->prev, live = live->prev) ok &= swap_subtree_format(live, x);
      restyle(c.first_box->parent);
      break;
    }
    case selection_copy_range: {
      if (!c.first_box || !c.copy) return false;
      ceq* live = c.first_item;
      for (ceq* x = c.copied_head; x && live; x = x->next, live = live->next) ok &= swap_subtree_format(live, x);
      restyle(c.first_box);
      break;
    }
    case selection_copy_object:
      ok = swap_subtree_format(c.first_item, c.copied_head);
      break;
    default: return false;
  }
  invalidate_upwards(c.kind == selection_copy_object ? c.first_item : c.first_box);
  return ok;
}
