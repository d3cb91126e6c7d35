#pragma once
// Superscript after an item (template subtype 17): one script box.
#include "elements/templates/ctempl_script.h"

class ctempl_superscript final : public ctempl_script {
 public:
  static const ctempl_superscript instance;

  // Script boxes at level 1 and a cinfo_align of zeros (mode 0, automatic).
  // Null when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_superscript();
};
