#pragma once
// Full-size slot (template subtype 58): one box without decoration.
#include "elements/templates/ctempl_single.h"

class ctempl_slot_full final : public ctempl_single {
 public:
  static const ctempl_slot_full instance;

  // One box (subtype 0, level 0); null when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_slot_full();
};
