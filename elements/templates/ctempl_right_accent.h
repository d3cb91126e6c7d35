#pragma once
// Accent on the right of a whole expression (template subtype 50): a prime,
// double prime or degree sign after it.
// Children: the content box, then the accent element (position 1).
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_right_accent final : public ctempl {
 public:
  static const ctempl_right_accent instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Content box (subtype 0, level 0) and accent of `type` (0..29); no info
  // record. Null for another type or when memory runs out.
  static ceq* make_node(int32_t type);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t type);

 private:
  ctempl_right_accent();
};
