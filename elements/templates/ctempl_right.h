#pragma once
// Fence on the right of the content only (template subtype 2): children
// content box, glyph. Ordinary class on the left, closing on the right.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_right final : public ctempl {
 public:
  static const ctempl_right instance;

  void layout(ceqn& doc, ceq* node) const override;
  // Header "(2," mode ["," steps] ")"; a header without the mode is refused.
  ceq* read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

  // Empty content box and the glyph of the code, mode from "valign".
  static ceq* make_node(int32_t code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code);

 private:
  ctempl_right();
};
