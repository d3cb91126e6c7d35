#pragma once
// A vector arrow over the base (template subtype 44): children base box,
// arrow stretched to the base's width and the head and tail overhangs.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_overarrow final : public ctempl {
 public:
  static const ctempl_overarrow instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Base box and the arrow of the code (29, 30, 31, 51, 53) with a
  // cinfo_align of the default alignment code. Null for another code or
  // when memory runs out.
  static ceq* make_node(int32_t code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code);

 private:
  ctempl_overarrow();
};
