// An accent from the palette hung on the character before the caret, with undo.
#include "core/layout/relayout.h"
#include "core/layout/tree_helpers.h"
#include "core/model/ceq.h"
#include "core/model/ceq_tree.h"
#include "core/model/cinfo_char.h"
#include "editor/ceqn_do_result.h"
#include "editor/ceqn_editor.h"
#include "elements/celem_accent.h"

bool celem_accent::append_with_undo(ceqn_editor& e, ceqn_do_result& result, ceq* character, int32_t position,
                                    int32_t type) {
  if (e.block_sel || !character || character->kind != ceq_kind_char) return false;
  if (!dynamic_cast<cinfo_char*>(character->info)) return false;
  // An accent hung nowhere would be lost and its undo record would point at nothing.
  if (!is_valid_position(position)) return false;
  if (type < 0 || type >= type_count) return false;  // the palette offers 0..29 only
  ceq* accent = make_node(position, type);
  if (!accent) return false;
  if (e.attributes_dirty) e.update_current_attributes();
  accent->color = e.cur_color;
  add_char_accent(character, accent, position);
  accent->level = character->get_size_level();
  result.set_append_accent(character, accent);
  invalidate_upwards(accent);
  return true;
}
