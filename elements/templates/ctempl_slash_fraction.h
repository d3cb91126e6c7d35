#pragma once
// Slash fraction (template subtype 10): numerator and denominator on one
// baseline on either side of a slash.
#include "elements/templates/ctempl.h"

class ctempl_slash_fraction final : public ctempl {
 public:
  static const ctempl_slash_fraction instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Numerator and denominator boxes (subtype 0, level 0) and a slash. Null
  // when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_slash_fraction();
};
