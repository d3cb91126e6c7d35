#pragma once
// A decoration under the base (template subtype 45): children base box,
// glyph (bar, double bar, brace, bracket or parenthesis).
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_under final : public ctempl {
 public:
  static const ctempl_under instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Base box and the glyph of the code (16, 18, 20, 23, 25), with a
  // cinfo_align of the default alignment code. Null for another code or
  // when memory runs out.
  static ceq* make_node(int32_t code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code);

 private:
  ctempl_under();
};
