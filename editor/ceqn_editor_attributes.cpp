// Current attributes: what the format bars show at the caret, or what the
// selected nodes share, with a mask of the values that hold for all of them.
#include "core/layout/node_info.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/cinfo_matrix.h"
#include "core/model/cinfo_multibox.h"
#include "editor/ceqn_editor.h"
#include "editor/selection_walk.h"

namespace {

// Uniformity mask bits.
constexpr uint32_t k_uniform_level = 1;
constexpr uint32_t k_uniform_style = 2;
constexpr uint32_t k_uniform_name = 8;
constexpr uint32_t k_uniform_size = 16;
constexpr uint32_t k_uniform_face = 32;
constexpr uint32_t k_uniform_colour = 64;
constexpr uint32_t k_uniform_align = 128;
constexpr uint32_t k_attribute_flags = 0x1087E;

bool is_matrix(const ceq* n) {
  return n && n->kind == ceq_kind_template && n->subtype == ceq_subtype_matrix;
}

// Value A of a multi-line box (its first value) or of a matrix (the matrix
// record keeps A in its second field); B the other one.
bool alignment_of(const ceq* n, bool want_a, int32_t& out) {
  if (n->kind == ceq_kind_multibox) {
    const auto* m = node_info_as<cinfo_multibox>(n);
    // A missing record counts as no alignment, and `out` keeps its old value.
    if (!m) return false;
    out = want_a ? m->align : m->align_value;
    return true;
  }
  if (is_matrix(n)) {
    const auto* m = node_info_as<cinfo_matrix>(n);
    if (!m) return false;
    out = want_a ? m->column_align : m->column_value;
    return true;
  }
  return false;
}

// Climbs from the caret box to the nearest multi-line box or matrix and stops there even if its
// record is missing, so an outer alignment does not show through an inner one.
bool caret_alignment(const ceqn_editor& ed, bool want_a, int32_t& out) {
  if (ed.block_sel) return false;
  for (const ceq* n = ed.cur_box; n; n = n->parent) {
    // In a matrix the caret's column shows its own cell alignment.
    if (want_a && n->kind == ceq_kind_rowbox && is_matrix(n->parent)) {
      // A column without a record falls through to the matrix itself, which is the next parent on
      // the climb.
      if (const auto* column = node_info_as<cinfo_multibox>(n)) {
        out = column->align;
        return true;
      }
    }
    if (n->kind == ceq_kind_multibox || is_matrix(n)) return alignment_of(n, want_a, out);
  }
  return false;
}

// One value shared by every visited node: the getter reads it, `only_chars`
// refuses nodes that are not character-like.
template <class T, class Get>
bool common_value(const ceqn_editor& ed, bool only_chars, Get get, T& out) {
  const selection_parts parts = describe_selection(ed);
  if (parts.form == selection_form::none) return false;
  // A single object is not put through the only_chars test: its value is taken whatever its kind.
  if (parts.form == selection_form::object) {
    out = get(parts.object);
    return true;
  }
  // Tells an empty walk from a uniform one; without it a selection with no visited node would
  // report an unset value as shared.
  bool any = false;
  bool same = true;
  for_each_selected(parts, true, [&](ceq* n) {
    // The callback has no way to stop the walk, so after a mismatch the remaining nodes are passed
    // over.
    if (!same) return;
    if (only_chars && !is_character_like(n)) {
      same = false;
      return;
    }
    T v = get(n);
    // The first value is the reference. Sizes 12, 12, 10 store 12, match once, then fail, and
    // `out` still holds 12: callers may use it only when the result is true.
    if (!any) {
      out = v;
      any = true;
    } else if (!(v == out)) {
      same = false;
    }
  });
  return any && same;
}

// False means a conflict, not an absence: a subtree with no aligned node returns true with `found`
// unset. Both `found` and `value` carry over between calls, so values 1 and 1 agree, while 1 and
// then 2 fail with `value` still 1.
bool common_alignment(const ceq* node, bool want_a, bool& found, int32_t& value) {
  if (!node) return true;
  for (const ceq* c = node->child; c; c = c->next) {
    if (!common_alignment(c, want_a, found, value)) return false;
  }
  int32_t v = 0;
  if (!alignment_of(node, want_a, v)) return true;
  if (found && v != value) return false;
  found = true;
  value = v;
  return true;
}

bool selection_alignment(const ceqn_editor& ed, bool want_a, bool& found, int32_t& out) {
  found = false;
  out = 0;
  const selection_parts parts = describe_selection(ed);
  // These forms give false, but a selection without any alignment gives true with `found` false,
  // so callers have to test both.
  if (parts.form == selection_form::none || parts.form == selection_form::object) return false;
  bool ok = true;
  for_each_selected(parts, false, [&](ceq* n) {
    if (ok) ok = common_alignment(n, want_a, found, out);
  });
  return ok;
}

}  // namespace

bool ceqn_editor::get_caret_alignment_a(int32_t& out) const { return caret_alignment(*this, true, out); }
bool ceqn_editor::get_caret_alignment_b(int32_t& out) const { return caret_alignment(*this, false, out); }

// `found` is not reset here, unlike in the selection variants: pass false to start afresh, or keep
// it to go on comparing over several trees.
bool ceqn_editor::common_alignment_a(const ceq* node, bool& found, int32_t& value) const {
  return common_alignment(node, true, found, value);
}
bool ceqn_editor::common_alignment_b(const ceq* node, bool& found, int32_t& value) const {
  return common_alignment(node, false, found, value);
}
bool ceqn_editor::get_selection_alignment_a(bool& found, int32_t& out) const {
  return selection_alignment(*this, true, found, out);
}
bool ceqn_editor::get_selection_alignment_b(bool& found, int32_t& out) const {
  return selection_alignment(*this, false, found, out);
}

bool ceqn_editor::get_selection_font_name(mystring& out) const {
  return common_value<mystring>(*this, true, [this](const ceq* n) {
    mystring name;
    get_node_font_name(n, name);
    return name;
  }, out);
}

bool ceqn_editor::get_selection_font_size(float& out) const {
  return common_value<float>(*this, true, [this](const ceq* n) { return get_node_font_size(n); }, out);
}

bool ceqn_editor::get_selection_face(int32_t& out) const {
  return common_value<int32_t>(*this, true, [this](const ceq* n) { return get_node_face_flags(n); }, out);
}

bool ceqn_editor::get_selection_style(int32_t& out) const {
  return common_value<int32_t>(*this, true, [](const ceq* n) { return n->style; }, out);
}

bool ceqn_editor::get_selection_size_level(int32_t& out) const {
  // Level and colour are read from every visited node and not only from characters, so a box with
  // another level breaks the match.
  return common_value<int32_t>(*this, false, [](const ceq* n) { return n->get_size_level(); }, out);
}

bool ceqn_editor::get_selection_colour(int32_t& out) const {
  return common_value<int32_t>(*this, false, [](const ceq* n) { return n->color; }, out);
}

void ceqn_editor::update_current_attributes() {
  if (!attributes_dirty) return;
  if (block_sel) {
    // Recomputed at every call while a selection exists: the dirty flag stays.
    cur_uniform = 0;
    mystring name;
    if (get_selection_font_name(name)) {
      cur_font_name = name;
      cur_uniform |= k_uniform_name;
    } else {
      cur_font_name = mystring();
    }
    int32_t v = 0;
    // The comma expression sets the mask bit only on success and then yields v. A mixed face gives
    // 0 with the bit clear, which tells it from a shared face of 0.
    cur_face = get_selection_face(v) ? (cur_uniform |= k_uniform_face, v) : 0;
    float size = 0.0f;
    // Mixed sizes leave the former current size standing, as mixed colours do below; only the
    // missing bit shows that it is not shared.
    if (get_selection_font_size(size)) {
      set_current_font_size(size, false);
      cur_uniform |= k_uniform_size;
    }
    cur_style = get_selection_style(v) ? (cur_uniform |= k_uniform_style, v) : 0;
    cur_size_level = get_selection_size_level(v) ? (cur_uniform |= k_uniform_level, v) : 0;
    if (get_selection_colour(v)) {
      cur_color = v;
      cur_uniform |= k_uniform_colour;
    }
    bool found_a = false;
    bool found_b = false;
    int32_t a = 0;
    int32_t b = 0;
    const bool ok_a = get_selection_alignment_a(found_a, a) && found_a;
    const bool ok_b = get_selection_alignment_b(found_b, b) && found_b;
    // One bit covers both alignments, so both are reset when either one is mixed or absent.
    if (ok_a && ok_b) {
      cur_align_a = a;
      cur_align_b = b;
      cur_uniform |= k_uniform_align;
    } else {
      cur_align_a = cur_align_b = 0;
    }
    return;
  }
  if (!cur_box) return;
  // With no item the caret stands at the start of the box: the first child supplies the values, or
  // the box itself when it is empty.
  const ceq* n = cur_item ? cur_item : (cur_box->child ? cur_box->child : cur_box);
  get_node_font_name(n, cur_font_name);
  cur_font_size = get_node_font_size(n);
  cur_face = get_node_face_flags(n);
  cur_style = n->style;
  cur_spacing_class = n->spacing_class;
  cur_size_level = n->get_size_level();
  cur_color = n->color;
  cur_flags = n->flags & k_attribute_flags;
  // Only the caret path clears the flag, so later calls return at once until something sets it
  // again, as a click does.
  attributes_dirty = 0;
  // One node supplies all the values, so every bit starts set and only alignment can drop out: 255
  // becomes 127.
  cur_uniform = 255;
  const bool a = get_caret_alignment_a(cur_align_a);
  const bool b = get_caret_alignment_b(cur_align_b);
  if (!a) cur_align_a = 0;
  if (!b) cur_align_b = 0;
  if (!a || !b) cur_uniform &= ~k_uniform_align;
}
