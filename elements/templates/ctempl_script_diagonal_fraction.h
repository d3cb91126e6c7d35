#pragma once
// Script-size diagonal fraction (template subtype 9): the diagonal fraction
// with numerator and denominator one script size smaller.
#include "elements/templates/ctempl.h"

class ctempl_script_diagonal_fraction final : public ctempl {
 public:
  static const ctempl_script_diagonal_fraction instance;

  // Placed like the diagonal fraction, with the thin bar thickness (no bold
  // factor). Resizing gives both boxes the next script level and the slash
  // the template's own level.
  void layout(ceqn& doc, ceq* node) const override;

  // Numerator box (subtype 2) and denominator box (subtype 1) at level 1,
  // then a slash. Null when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_script_diagonal_fraction();
};
