#pragma once
// Right-to-left square root, its sign opening to the left (template subtype 61). The header
// always carries the alignment code.
#include "elements/templates/ctempl.h"

class ctempl_rsqrt final : public ctempl {
 public:
  static const ctempl_rsqrt instance;

  void layout(ceqn& doc, ceq* node) const override;

  // A radicand box (subtype 0, level 0) and the sign, with the default alignment code. Null
  // when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_rsqrt();
};
