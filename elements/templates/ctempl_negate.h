#pragma once
// Negation (template subtype 56): content struck through with a slash, a
// backslash, a cross, or single or double horizontal or vertical lines.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_negate final : public ctempl {
 public:
  static const ctempl_negate instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Content box (subtype 0, level 0) and the strike of `strike_code` (the
  // glyph subtype: 21, 22, 23, 24, 25, 36 or 37); any other code strikes
  // with a slash. No info record. Null when memory runs out.
  static ceq* make_node(int32_t strike_code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t strike_code);

 private:
  ctempl_negate();
};
