#pragma once
// Diagonal fraction (template subtype 8): the numerator raised to the left
// and the denominator lowered to the right of a slash.
#include "elements/templates/ctempl.h"

class ctempl_diagonal_fraction final : public ctempl {
 public:
  static const ctempl_diagonal_fraction instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Numerator and denominator boxes (subtype 0, level 0) and a slash. Null
  // when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);
  // The placement shared with the script-size form, for a slash `th` device
  // units thick: the denominator right of the numerator and just below its
  // ink, the slash through the gap at the slope of the template font.
  static void layout_diagonal(ceqn& doc, ceq* node, int32_t th);

 private:
  ctempl_diagonal_fraction();
};
