#pragma once
// Operator slot with a lower limit to its right (template subtype 25).
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_op_sub final : public ctempl {
 public:
  static const ctempl_op_sub instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Operator slot (box 4, level 3) and the limit boxes (lower: box 1, upper:
  // box 2, level 1); no info record. Null when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_op_sub();
};
