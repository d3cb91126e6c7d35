#pragma once
// Limits below and above a base (template subtype 21): children base box,
// lower limit box, upper limit box (limits one script level smaller). The
// base keeps the row's baseline; all three are centred on the widest.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_under_over_script final : public ctempl {
 public:
  static const ctempl_under_over_script instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Base box (subtype 0, level 0), lower (1, level 1) and upper (2, level 1)
  // limit boxes; no info record. Null when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_under_over_script();
};
