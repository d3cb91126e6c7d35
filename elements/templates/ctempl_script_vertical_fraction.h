#pragma once
// Script-size vertical fraction (template subtype 7): a vertical fraction
// whose numerator, denominator and rule are one script size smaller.
#include "elements/templates/ctempl.h"

class ctempl_script_vertical_fraction final : public ctempl {
 public:
  static const ctempl_script_vertical_fraction instance;

  // Stacked like the vertical fraction. Resizing gives both boxes the next
  // script level and the rule the template's own level.
  void layout(ceqn& doc, ceq* node) const override;

  // Denominator box (subtype 1) and numerator box (subtype 2) at level 1,
  // then a single rule. Null when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_script_vertical_fraction();
};
