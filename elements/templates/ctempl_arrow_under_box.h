#pragma once
// A long arrow with text under it (template subtype 41), a relation:
// children text box (one script level smaller), arrow.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_arrow_under_box final : public ctempl {
 public:
  static const ctempl_arrow_under_box instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Text box (subtype 1, level 1) and the arrow of the code (29..31,
  // 45..50). Null for another code or when memory runs out.
  static ceq* make_node(int32_t code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code);

 private:
  ctempl_arrow_under_box();
};
