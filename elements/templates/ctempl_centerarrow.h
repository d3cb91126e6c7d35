#pragma once
// A vector arrow through the middle of the base (template subtype 63):
// children base box, arrow.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_centerarrow final : public ctempl {
 public:
  static const ctempl_centerarrow instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Base box and the arrow of the code (29, 30, 31, 51, 53). Null for
  // another code or when memory runs out.
  static ceq* make_node(int32_t code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code);

 private:
  ctempl_centerarrow();
};
