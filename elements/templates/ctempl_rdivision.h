#pragma once
// Right-to-left long division (template subtype 54): a dividend under a
// bracket that opens the other way.
#include "elements/templates/ctempl.h"

class ctempl_rdivision final : public ctempl {
 public:
  static const ctempl_rdivision instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Dividend box (subtype 0, level 0) and the bracket. Null when memory runs
  // out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_rdivision();
};
