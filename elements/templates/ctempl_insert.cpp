// Insertion of a new template at the editor's caret, shared by every
// template class, and the accent templates' variant that wraps the item
// before the caret.
#include <cstdint>
#include <memory>

#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/ceqn_kind_table.h"
#include "core/model/cinfo_align.h"
#include "core/services/user_settings.h"
#include "editor/caction_blockdelete.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "editor/selection_copy.h"
#include "elements/insert_at_caret.h"
#include "elements/templates/ctempl.h"

namespace {

constexpr int32_t k_matrix = 47;

// How a class departs from the plain insertion: its target slot (child index,
// with and without "Western"), glyph slots at the operator level (arrows),
// and whether the template node itself takes the current colour.
struct insert_rule {
  int32_t subtype;
  int32_t target_western;
  int32_t target_eastern;
  bool glyph_at_operator_level;
  bool node_takes_color;
};

// clang-format off
constexpr insert_rule k_rules[] = {
    {6,  1, 0, false, true},   // vertical fraction: numerator, else denominator
    {7,  1, 0, false, true},   // script vertical fraction
    {40, 1, 0, true,  true},   // arrow with two texts: upper, else lower
    {41, 0, 0, true,  true},
    {42, 0, 0, true,  true},
    {43, 0, 0, true,  true},
    {44, 0, 0, true,  true},
    {52, 0, 1, false, true},   // buildrel: upper, else lower
    {56, 0, 0, false, false},  // negate: the node keeps no colour
    {63, 0, 0, true,  true},
};
// clang-format on

constexpr insert_rule k_plain{-1, 0, 0, false, true};

const insert_rule& rule_for(int32_t subtype) {
  for (const insert_rule& r : k_rules)
    if (r.subtype == subtype) return r;
  return k_plain;
}

const ctempl* template_class(const ceq* node) {
  return dynamic_cast<const ctempl*>(get_template_element(node->subtype));
}

int32_t level_for(template_slot_level rule, int32_t level) {
  switch (rule) {
    case template_slot_level::script: return next_script_level(level);
    case template_slot_level::op: return operator_level_for(level);
    default: return level;
  }
}

// Level, colour and the explicit-level flag from the current attributes.
void take_attributes(ceq* n, int32_t level, int32_t color, bool explicit_level) {
  n->level = level;
  n->color = color;
  n->set_flags(ceq_flag_level, explicit_level);
}

void give_attributes(const ceqn_editor& ed, ceq* node) {
  const int32_t level = ed.cur_size_level;
  const bool explicit_level = (ed.cur_flags & ceq_flag_level) != 0;
  if (node->subtype == k_matrix) {
    // The matrix lays its gaps out at its own level, so it takes the caret's
    // like its columns and cells; a reader gives it the surrounding level.
    take_attributes(node, level, ed.cur_color, explicit_level);
    for (ceq* column = node->child; column; column = column->next) {
      take_attributes(column, level, ed.cur_color, explicit_level);
      for (ceq* cell = column->child; cell; cell = cell->next)
        take_attributes(cell, level, ed.cur_color, explicit_level);
    }
    return;
  }
  const insert_rule& rule = rule_for(node->subtype);
  const int32_t keep_color = node->color;
  take_attributes(node, level, ed.cur_color, explicit_level);
  if (!rule.node_takes_color) node->color = keep_color;
  const ctempl* cls = template_class(node);
  if (!cls) return;
  ceq* child = node->child;
  for (const template_slot& slot : cls->desc().slots) {
    if (!child) break;
    template_slot_level at = slot.level;
    if (slot.kind == template_slot_kind::glyph && rule.glyph_at_operator_level)
      at = template_slot_level::op;
    take_attributes(child, level_for(at, level), ed.cur_color, explicit_level);
    child = child->next;
  }
}

// Script templates take their alignment mode and shift from the pair of
// settings chosen by the level at the caret (read now, not at start-up).
void seed_script_alignment(int32_t level, ceq* node) {
  if (node->subtype < 15 || node->subtype > 20) return;
  auto* info = node->info && node->info->is_a(cinfo_align::class_name)
                   ? static_cast<cinfo_align*>(node->info)
                   : nullptr;
  if (!info) return;
  user_setting_field mode = &user_settings::sbalign;
  user_setting_field value = &user_settings::sbalignval;
  if (level == 1 || level == 4 || level == 9) {
    mode = &user_settings::sbalign1;
    value = &user_settings::sbalign1val;
  } else if (level == 2 || level == 10) {
    mode = &user_settings::sbalign2;
    value = &user_settings::sbalign2val;
  }
  info->mode = read_user_setting(mode);
  info->align_value = read_user_setting(value);
}

}  // namespace

ceq* ctempl::target_slot(ceq* node) {
  if (!node) return nullptr;
  if (node->subtype == k_matrix) return node->child ? node->child->child : nullptr;
  const insert_rule& rule = rule_for(node->subtype);
  const bool western = get_user_settings().Western != 0;
  return child_at(node, western ? rule.target_western : rule.target_eastern);
}

bool ctempl::insert_node(ceqn_editor& ed, ceqn_do_result& result, ceq* node) {
  if (!node) return false;
  ceq* target = target_slot(node);
  if (!ed.cur_box || !target) {
    delete_node_tree(node);
    return false;
  }
  if (ed.attributes_dirty) ed.update_current_attributes();
  give_attributes(ed, node);
  seed_script_alignment(ed.cur_size_level, node);

  // With "KeepSelection" the selection is copied before it goes; a failed
  // copy only means nothing is wrapped.
  std::unique_ptr<selection_copy> copy;
  if (ed.block_sel && block_selection_is_real(ed) && get_user_settings().KeepSelection) {
    copy = std::make_unique<selection_copy>();
    if (!ed.copy_selection(*copy)) copy.reset();
  }
  std::unique_ptr<ceqn_action> removal;
  if (!take_block_selection(ed, removal)) {
    delete_node_tree(node);
    return false;
  }
  result.set_insert_template(node, std::move(removal));

  const bool wrapped = copy && insert_selection_copy(target, *copy);
  link_at_caret(ed, node);
  invalidate_upwards(node);

  // A wrapped run of lines made the slot a multi-line box: the caret goes
  // to its first line.
  ed.set_caret(target->kind == ceq_kind_multibox && target->child ? target->child : target,
               nullptr);
  if (wrapped) {
    ed.select_range(target, nullptr, target, target->kind == ceq_kind_multibox ? nullptr
                                                  : last_sibling(target->child));
    ed.normalize_selection();
  }
  ed.attributes_dirty = 1;
  return true;
}

bool ctempl::insert_wrapping_item(ceqn_editor& ed, ceqn_do_result& result, ceq* node) {
  if (!node) return false;
  ceq* content = node->child;
  ceq* last = ed.cur_item;
  if (!ed.cur_box || !last || !content) {
    delete_node_tree(node);
    return false;
  }
  if (ed.attributes_dirty) ed.update_current_attributes();
  give_attributes(ed, node);

  // The run to wrap ends at the item before the caret; behind a script
  // template it reaches back over further scripts to their base. The base
  // is moved with its scripts, not copied beside them.
  ceq* first = last;
  if (is_script_template(last)) {
    while (first->prev) {
      first = first->prev;
      if (!is_script_template(first)) break;
    }
  }
  for (ceq* n = first;; n = n->next) {
    ceq* copy = ed.clone_node(n);
    if (!copy) {
      delete_node_tree(node);
      return false;
    }
    copy->parent = nullptr;
    copy->prev = copy->next = nullptr;
    if (content->child)
      append_siblings(content->child, copy);
    else
      set_children(content, copy);
    if (n == last) break;
  }

  ed.select_range(ed.cur_box, first->prev, ed.cur_box, last);
  auto del = std::make_unique<caction_blockdelete>(&ed);
  if (!del->execute()) {
    delete_node_tree(node);
    ed.block_sel = 0;
    return false;
  }
  result.set_insert_template(node, std::move(del));
  link_at_caret(ed, node);  // the template becomes the item before the caret
  invalidate_upwards(node);
  ed.attributes_dirty = 1;
  return true;
}
