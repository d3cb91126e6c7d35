#pragma once
// Long division with a quotient (template subtype 14): the quotient above the
// bracket's bar, the dividend under it, both aligned at the right.
#include "elements/templates/ctempl.h"

class ctempl_division_quotient final : public ctempl {
 public:
  static const ctempl_division_quotient instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Dividend box, quotient box (subtype 0, level 0) and the bracket. Null
  // when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_division_quotient();
};
