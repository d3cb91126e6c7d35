// Alignment values: the pair (A, B) of multi-line boxes and matrices, and the
// alignment values of the fence, root, large-operator and script templates.
#include <algorithm>
#include <iterator>

#include "core/layout/node_info.h"
#include "core/layout/relayout.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_align.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_multibox.h"
#include "editor/ceqn_editor.h"
#include "editor/selection_walk.h"

namespace {

constexpr int32_t k_set_a = 1;
constexpr int32_t k_set_b = 2;

bool is_matrix(const ceq* n) { return n->kind == ceq_kind_template && n->subtype == ceq_subtype_matrix; }

// Sets the pair on one multi-line box, or on a matrix and each of its row
// boxes (the matrix record keeps A second and B first). False for any other node.
bool set_pair(ceq* n, int32_t which, int32_t a, int32_t b) {
  auto set = [which, a, b](int32_t& first, int32_t& second) {
    if (which & k_set_a) first = a;
    if (which & k_set_b) second = b;
  };
  if (n->kind == ceq_kind_multibox) {
    auto* m = node_info_as<cinfo_multibox>(n);
    if (!m) return false;
    set(m->align, m->align_value);
    return true;
  }
  if (!is_matrix(n)) return false;
  auto* m = node_info_as<cinfo_matrix>(n);
  if (!m) return false;
  set(m->column_align, m->column_value);
  for (ceq* row = n->child; row; row = row->next) {
    if (auto* r = node_info_as<cinfo_multibox>(row)) set(r->align, r->align_value);
  }
  return true;
}

// Template families of the template alignment values.
constexpr int32_t k_fence_subtypes[] = {0, 1, 2, 5};
constexpr int32_t k_root_subtypes[] = {3, 4, 6, 7, 8, 9, 10, 11, 12, 13, 14, 43, 44, 45, 46, 54, 55, 57, 60, 61, 62};
constexpr int32_t k_largeop_subtypes[] = {30, 31, 32, 33, 34, 35, 36, 37, 38, 39};
constexpr int32_t k_script_subtypes[] = {15, 16, 17, 18, 19, 20};

template <size_t N>
bool in_family(const ceq* n, const int32_t (&family)[N]) {
  return n->kind == ceq_kind_template && std::find(std::begin(family), std::end(family), n->subtype) != std::end(family);
}

// The nearest template of the family from the item before the caret (the
// item itself counts), or from the current box; its cinfo_align.
template <size_t N>
ceq* caret_template(const ceqn_editor& ed, const int32_t (&family)[N], cinfo_align*& info) {
  info = nullptr;
  if (ed.block_sel) return nullptr;
  for (ceq* n = ed.cur_item ? ed.cur_item : ed.cur_box; n; n = n->parent) {
    if (!in_family(n, family)) continue;
    info = node_info_as<cinfo_align>(n);
    return info ? n : nullptr;
  }
  return nullptr;
}

template <size_t N>
bool set_template_value(ceqn_editor& ed, const int32_t (&family)[N], int32_t cinfo_align::*field,
                        int32_t value, int32_t& old_value) {
  cinfo_align* info = nullptr;
  ceq* t = caret_template(ed, family, info);
  if (!t) return false;
  old_value = info->*field;
  info->*field = value;
  // The template re-places its own slots (a fence re-centres its content):
  // lay the whole of it out again.
  ed.mark_subtree(t, ceq_flag_laid_out | ceq_flag_drawn, false);
  invalidate_upwards(t);
  return true;
}

}  // namespace

bool ceqn_editor::set_alignment_subtree(ceq* node, int32_t which, int32_t a, int32_t b) {
  if (!node || !(which & (k_set_a | k_set_b))) return false;
  bool changed = false;
  for (ceq* c = node->child; c; c = c->next) changed = set_alignment_subtree(c, which, a, b) || changed;
  if (set_pair(node, which, a, b)) changed = true;
  if (changed) invalidate_upwards(node);
  return changed;
}

bool ceqn_editor::set_alignment_at_caret(int32_t which, int32_t a, int32_t b) {
  if (block_sel || !(which & (k_set_a | k_set_b)) || !cur_box) return false;
  ceq* start = cur_item ? cur_item : (cur_box->child ? cur_box->child : cur_box);
  for (ceq* n = start->parent; n; n = n->parent) {
    if (n->kind != ceq_kind_multibox && !is_matrix(n)) continue;
    if (!set_pair(n, which, a, b)) return false;
    invalidate_upwards(n);
    return true;
  }
  return false;
}

bool ceqn_editor::set_selection_alignment(int32_t which, int32_t a, int32_t b) {
  const selection_parts parts = describe_selection(*this);
  if (parts.form == selection_form::none || parts.form == selection_form::object) return false;
  bool changed = false;
  for_each_selected(parts, false, [&](ceq* n) { changed = set_alignment_subtree(n, which, a, b) || changed; });
  return changed;
}

bool ceqn_editor::set_fence_alignment(int32_t value, int32_t& old_value) {
  return set_template_value(*this, k_fence_subtypes, &cinfo_align::mode, value, old_value);
}

bool ceqn_editor::set_root_alignment(int32_t value, int32_t& old_value) {
  return set_template_value(*this, k_root_subtypes, &cinfo_align::align, value, old_value);
}

bool ceqn_editor::set_largeop_alignment(int32_t value, int32_t& old_value) {
  return set_template_value(*this, k_largeop_subtypes, &cinfo_align::align, value, old_value);
}

bool ceqn_editor::set_scriptbox_alignment(int32_t a, int32_t& old_a, int32_t b, int32_t& old_b) {
  cinfo_align* info = nullptr;
  ceq* t = caret_template(*this, k_script_subtypes, info);
  if (!t) return false;
  old_a = info->mode;
  old_b = info->align_value;
  info->mode = a;
  info->align_value = b;
  mark_subtree(t, ceq_flag_laid_out | ceq_flag_drawn, false);
  invalidate_upwards(t);
  return true;
}
