#pragma once
// Limit above a base (template subtype 23): children base box, upper limit
// box (one script level smaller). The base keeps the row's baseline; the
// narrower of the two is centred on the wider.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_over_script final : public ctempl {
 public:
  static const ctempl_over_script instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Base box (subtype 0, level 0) and upper limit box (subtype 2, level 1);
  // no info record (one read from text has one). Null when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_over_script();
};
