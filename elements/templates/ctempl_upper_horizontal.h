#pragma once
// A horizontal brace over the base with a label above it (template
// subtype 3): children base box, label box (one script level smaller),
// brace glyph. Gaps of one point.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_upper_horizontal final : public ctempl {
 public:
  static const ctempl_upper_horizontal instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Base box, label box (subtype 1, level 1) and the glyph of the code (15,
  // 17, 19). Null for another code or when memory runs out.
  static ceq* make_node(int32_t code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code);

 private:
  ctempl_upper_horizontal();
};
