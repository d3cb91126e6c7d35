#pragma once
// Framed box (template subtype 57): a frame of a chosen style (plain,
// rounded, circled, cornered and others) around its content.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_box final : public ctempl {
 public:
  static const ctempl_box instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Content box (subtype 0, level 0) and a frame of `frame_style`, with the
  // default alignment code. Null when memory runs out.
  static ceq* make_node(int32_t frame_style);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t frame_style);

 private:
  ctempl_box();
};
