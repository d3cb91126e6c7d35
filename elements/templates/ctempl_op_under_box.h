#pragma once
// Large operator with a limit centred below it, then the operand
// (template subtype 38).
#include <cstdint>

#include "elements/templates/ctempl_with_operand.h"

class ctempl_op_under_box final : public ctempl_with_operand {
 public:
  static const ctempl_op_under_box instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Operand box, the limit boxes, then the large operator `symbol_id` drawn
  // `count` times (level 3); cinfo_align from "lopalign". Null when memory
  // runs out.
  static ceq* make_node(int32_t symbol_id, int32_t count);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t symbol_id, int32_t count);

 private:
  ctempl_op_under_box();
};
