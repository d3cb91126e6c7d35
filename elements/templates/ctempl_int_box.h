#pragma once
// Integral sign followed by its operand (template subtype 30).
#include <cstdint>

#include "elements/templates/ctempl_int_frame.h"

class ctempl_int_box final : public ctempl_int_frame {
 public:
  static const ctempl_int_box instance;

  // Operand box, the limit boxes, then the sign (ctempl_int_frame::make_sign)
  // at level 3; cinfo_align from "lopalign". Null when memory runs out.
  static ceq* make_node(int32_t stretchy, int32_t integral_kind, int32_t count);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t stretchy, int32_t integral_kind, int32_t count);

 private:
  ctempl_int_box();
  void place(ceqn& doc, ceq* node, const int_gaps& g, ceq* operand, ceq* sign) const override;
};
