#pragma once
// Operator-size slot (template subtype 59): one box at the large-operator
// size level of the template's level.
#include "elements/templates/ctempl_single.h"

class ctempl_slot_symbol final : public ctempl_single {
 public:
  static const ctempl_slot_symbol instance;

  // One box of subtype 4 at level 3; null when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_slot_symbol();
};
