/*
 * Implements the commands that change one value of a template or box and can undo it. Each checks
 * its target before it touches the caret, then keeps the caret, swaps the value and refreshes
 * through the base class. After a swap the command's field holds the former value, so the same
 * exchange serves undo and redo. The alignment commands differ: they go through the editor's
 * setters, which find the template themselves, and so depend on the caret being restored first.
 */
#include "editor/template_changes.h"

#include <utility>

#include "core/layout/node_info.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_align.h"
#include "core/model/cinfo_boxstyle.h"
#include "core/model/cinfo_largeop.h"
#include "core/model/cinfo_stretch.h"

namespace {

constexpr int32_t k_box_template = 57;
constexpr int32_t k_frame_glyph = 38;

// The nearest template around the caret whose subtype passes `wanted`.
template <class Pred>
ceq* template_at_caret(const ceqn_editor& ed, Pred wanted) {
  // The current item is tested before its parents, so a matching template that is itself the
  // current item wins over one that encloses it.
  for (ceq* n = ed.cur_item ? ed.cur_item : ed.cur_box; n; n = n->parent) {
    if (n->kind == ceq_kind_template && wanted(n->subtype)) return n;
  }
  return nullptr;
}

// Limits beside against limits above and below.
int32_t other_limit_position(int32_t subtype) {
  // Each subtype appears once, which makes the mapping its own inverse: 24 gives 27, and 27 gives
  // 24 again.
  constexpr int32_t pairs[][2] = {{24, 27}, {25, 28}, {26, 29}, {31, 33}, {32, 34}, {36, 38}, {37, 39}};
  for (const auto& p : pairs) {
    if (subtype == p[0]) return p[1];
    if (subtype == p[1]) return p[0];
  }
  // Also serves as the test for templates whose limits cannot be moved.
  return -1;
}

// The other form of an integral sign: a stretchy glyph becomes a fixed
// integral element and back; the count of signs and the look go along.
ceq* converted_sign(ceqn_editor& ed, const ceq* sign) {
  const bool glyph = sign->kind == ceq_kind_variable;
  ceq* n = ceq::create(glyph ? ceq_kind_integral : ceq_kind_variable, 0, 0);
  if (!n) return nullptr;
  if (!ed.copy_node_fields(sign, n)) {
    delete_node_tree(n);
    return nullptr;
  }
  // The two kinds use different info types, so the info n has after the copy is freed and one of
  // the right type is made below.
  delete n->info;
  n->info = nullptr;
  if (glyph) {
    // The same pairs as in the other branch, reversed: stretchy 43 becomes fixed 2, and fixed 2
    // becomes 43 again. A subtype not listed falls back to 0 here and to 1 there.
    constexpr int32_t from[][2] = {{2, 1}, {43, 2}, {44, 3}};
    n->kind = ceq_kind_integral;
    n->subtype = 0;
    for (const auto& f : from) {
      if (sign->subtype == f[0]) n->subtype = f[1];
    }
    auto* info = new (std::nothrow) cinfo_largeop;
    // A stretchy sign keeps this number in value and a fixed one in its info, so it moves across
    // and value is cleared.
    if (info) info->limits = sign->value;
    n->info = info;
    n->value = 0;
  } else {
    constexpr int32_t to[][2] = {{1, 2}, {2, 43}, {3, 44}};
    n->kind = ceq_kind_variable;
    n->subtype = 1;
    for (const auto& t : to) {
      if (sign->subtype == t[0]) n->subtype = t[1];
    }
    const auto* info = node_info_as<cinfo_largeop>(sign);
    n->value = info ? info->limits : 1;
    n->info = new (std::nothrow) cinfo_stretch;
  }
  // One test covers a failed allocation in either branch; the tree has not been touched yet.
  if (!n->info) {
    delete_node_tree(n);
    return nullptr;
  }
  // The laid-out and drawn marks copied from the old sign do not apply to the new one, so they are
  // cleared before the initial flags are added.
  n->flags = (n->flags & ~uint32_t{ceq_flag_laid_out | ceq_flag_drawn}) | ceq_flags_initial;
  return n;
}

}  // namespace

bool caction_change_frame_type::do_action(int32_t box_style) {
  if (state != action_new || !editor) return false;
  ceq* t = template_at_caret(*editor, [](int32_t s) { return s == k_box_template; });
  // The frame glyph is expected as the second child; its kind, subtype and info are all checked,
  // because exchange uses the info without a test.
  ceq* glyph = t && t->child ? t->child->next : nullptr;
  if (!glyph || glyph->kind != ceq_kind_variable || glyph->subtype != k_frame_glyph ||
      !node_info_as<cinfo_boxstyle>(glyph)) {
    return false;
  }
  keep_caret();
  glyph_ = glyph;
  style_ = box_style;
  exchange();
  return finish();
}

bool caction_change_frame_type::exchange() {
  // With style 1 in the glyph and 3 asked for, the glyph gets 3 and style_ keeps 1 for undo.
  std::swap(node_info_as<cinfo_boxstyle>(glyph_)->style, style_);
  return true;
}

bool caction_change_limit_position::execute() {
  if (state != action_new || !editor) return false;
  templ_ = template_at_caret(*editor, [](int32_t s) { return other_limit_position(s) >= 0; });
  if (!templ_) return false;
  keep_caret();
  exchange();
  return finish();
}

bool caction_change_limit_position::exchange() {
  // No former value has to be kept, as the mapping undoes itself; execute accepted only a subtype
  // found in the table.
  templ_->subtype = other_limit_position(templ_->subtype);
  return true;
}

// The command owns whichever sign is outside the tree: the former one after do or redo, the
// converted one after undo.
caction_change_variable_integral::~caction_change_variable_integral() { delete_node_tree(other_); }

bool caction_change_variable_integral::execute() {
  if (state != action_new || !editor) return false;
  ceq* t = template_at_caret(*editor, [](int32_t s) { return s >= 30 && s <= 34; });
  // The sign is taken to be the last child, here and in exchange.
  ceq* sign = t ? last_sibling(t->child) : nullptr;
  if (!sign || (sign->kind != ceq_kind_variable && sign->kind != ceq_kind_integral)) return false;
  // Made before keep_caret, so a failed conversion leaves caret and selection alone.
  other_ = converted_sign(*editor, sign);
  if (!other_) return false;
  templ_ = t;
  keep_caret();
  exchange();
  return finish();
}

bool caction_change_variable_integral::exchange() {
  // The kept sign and the one in the tree trade places.
  ceq* current = last_sibling(templ_->child);
  if (!current) return false;
  editor->put_in_place(current, other_);
  // Must follow the replacement at once: ownership changes with it, and a stale other_ would make
  // the destructor delete a sign that is in the tree.
  other_ = current;
  return true;
}

bool caction_fence_height::do_action(ceq* fence, int32_t height) {
  if (state != action_new || !editor || !fence) return false;
  // A glyph must be a direct child of its fence, since only one parent is looked at.
  templ_ = fence->kind == ceq_kind_template ? fence : fence->parent;
  if (!templ_ || !node_info_as<cinfo_align>(templ_)) return false;
  keep_caret();
  height_ = height;
  exchange();
  return finish();
}

bool caction_fence_height::exchange() {
  std::swap(node_info_as<cinfo_align>(templ_)->align_value, height_);
  return true;
}

namespace {

int32_t kind_of(template_align_action::family f) {
  switch (f) {
    case template_align_action::family::fence: return action_kind_fence_align;
    case template_align_action::family::root: return action_kind_root_align;
    case template_align_action::family::largeop: return action_kind_largeop_align;
    default: return action_kind_scriptbox_align;
  }
}

}  // namespace

template_align_action::template_align_action(ceqn_editor* e, family f)
    : template_change_action(e, kind_of(f), ceqn_editor::refresh_mark::nothing), family_(f) {}

// Only the script family uses b and old_b; for the others old_b stays as the caller set it.
bool template_align_action::set(int32_t a, int32_t b, int32_t& old_a, int32_t& old_b) {
  ceqn_editor& ed = *editor;
  switch (family_) {
    case family::fence: return ed.set_fence_alignment(a, old_a);
    case family::root: return ed.set_root_alignment(a, old_a);
    case family::largeop: return ed.set_largeop_alignment(a, old_a);
    case family::script: return ed.set_scriptbox_alignment(a, old_a, b, old_b);
  }
  return false;
}

bool template_align_action::align(int32_t value_a, int32_t value_b) {
  if (state != action_new || !editor) return false;
  // Runs before keep_caret, which would switch the block selection off and so hide it from the
  // setter. The former values land in a_ and b_.
  if (!set(value_a, value_b, a_, b_)) return false;  // refused in block selection
  keep_caret();
  return finish();
}

bool template_align_action::exchange() {
  // Locals take the former values, so a refused setter leaves a_ and b_ intact.
  int32_t old_a = 0;
  int32_t old_b = 0;
  if (!set(a_, b_, old_a, old_b)) return false;
  a_ = old_a;
  b_ = old_b;
  return true;
}

bool caction_boxunderline::do_action(ceq* box, int32_t type) {
  if (state != action_new || !editor || !box || box->kind != ceq_kind_box) return false;
  if (type != 0 && type != 4 && type != 8) return false;
  // If both flags are set, 8 counts.
  const int32_t now = (box->flags & ceq_flag_frame_8) ? 8 : ((box->flags & ceq_flag_frame_4) ? 4 : 0);
  if (now == type) return false;
  keep_caret();
  // Both the box that exchange changes and the node from which the refresh starts.
  changed_ = box;
  type_ = type;
  exchange();
  return finish();
}

bool caction_boxunderline::exchange() {
  ceq* box = changed_;
  // Read before the flags are cleared, since it becomes the value to restore. A box at 4 asked for
  // 8 ends with flag 8 and type_ 4; undo reverses that.
  const int32_t now = (box->flags & ceq_flag_frame_8) ? 8 : ((box->flags & ceq_flag_frame_4) ? 4 : 0);
  // Clearing both first leaves at most one of them set, and type 0 needs nothing more.
  box->flags &= ~uint32_t{ceq_flag_frame_4 | ceq_flag_frame_8};
  if (type_ == 4) box->flags |= ceq_flag_frame_4;
  if (type_ == 8) box->flags |= ceq_flag_frame_8;
  type_ = now;
  box->flags &= ~uint32_t{ceq_flag_drawn};
  return true;
}
