#pragma once
// Limit below a base (template subtype 22): children base box, lower limit
// box (one script level smaller). The base keeps the row's baseline; the
// narrower of the two is centred on the wider.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_under_script final : public ctempl {
 public:
  static const ctempl_under_script instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Base box (subtype 0, level 0), lower limit box (subtype 1, level 1) and a
  // cinfo_align with the default alignment code. Null when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_under_script();
};
