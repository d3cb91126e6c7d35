/*
 * Small steps for palette items that insert a template and then add characters to it: find the
 * recorded template, make a character, append it to a slot, or take everything back if a step
 * fails.
 */
#include "editor/palette_item_helpers.h"

#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "editor/cinfo_do_insert_template.h"
#include "elements/celem_char.h"

// The node is not linked anywhere yet; append_to_box() does that.
ceq* make_extra_char(const ceqn_editor& editor, int32_t variant, int32_t code, int32_t style, int32_t level) {
  ceq* n = celem_char::make_node(variant, code);
  if (!n) return nullptr;
  n->color = editor.cur_color;
  n->style = style;
  n->level = level;
  return n;
}

void append_to_box(ceq* box, ceq* node) {
  if (!box || !node) return;
  // A slot that took a run of lines holds the node on its last line.
  if (box->kind == ceq_kind_multibox && box->child) box = last_sibling(box->child);
  if (box->child) {
    append_siblings(last_sibling(box->child), node);
    node->parent = box;
  } else {
    set_children(box, node);
  }
  // Comes after the linking, so that the way up from the node leads through the box.
  invalidate_upwards(node);
}

ceq* recorded_template(const ceqn_do_result& result) {
  if (result.kind != do_insert_template) return nullptr;
  auto* rec = dynamic_cast<cinfo_do_insert_template*>(result.record());
  return rec ? rec->node : nullptr;
}

void take_back(ceqn_editor& editor, ceqn_do_result& result) {
  editor.block_sel = 0;
  // Undo needs the record, so it is freed only afterwards.
  result.undo_insertion(editor);
  result.free_record();
}
