#pragma once
// A decoration over the base (template subtype 46): children base box, glyph
// (bar, double bar, brace, bracket, parenthesis, tilde or hat) stretched to
// the base's width and overhangs.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_over final : public ctempl {
 public:
  static const ctempl_over instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Base box and the glyph of the code (15, 17, 19, 23, 25, 41, 42), with a
  // cinfo_align of the default alignment code. Null for another code or
  // when memory runs out.
  static ceq* make_node(int32_t code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code);

 private:
  ctempl_over();
};
