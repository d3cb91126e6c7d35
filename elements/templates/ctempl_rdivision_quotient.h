#pragma once
// Right-to-left long division with a quotient (template subtype 55): the
// dividend inside the bracket, the quotient under its bar. The children keep
// the quotient first and the dividend second.
#include "elements/templates/ctempl.h"

class ctempl_rdivision_quotient final : public ctempl {
 public:
  static const ctempl_rdivision_quotient instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Quotient box, dividend box (subtype 0, level 0) and the bracket. Null
  // when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_rdivision_quotient();
};
