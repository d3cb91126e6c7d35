#pragma once
// Angle division (template subtype 60): a box closed by an angle-shaped
// bracket below and to the right; the variable form grows with the content.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_angle_division final : public ctempl {
 public:
  static const ctempl_angle_division instance;

  void layout(ceqn& doc, ceq* node) const override;

  // The box (subtype 0, level 0) and the bracket: 56 the variable one, any
  // other code the fixed one (55). Null when memory runs out.
  static ceq* make_node(int32_t glyph_code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t glyph_code);

 private:
  ctempl_angle_division();
};
