#pragma once
// Subscript and superscript after an item (template subtype 15): children
// the subscript box, then the superscript box.
#include "elements/templates/ctempl_script.h"

class ctempl_subscript_superscript final : public ctempl_script {
 public:
  static const ctempl_subscript_superscript instance;

  // Script boxes at level 1 and a cinfo_align of zeros (mode 0, automatic).
  // Null when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_subscript_superscript();
};
