#pragma once
// Fence on the left of the content only (template subtype 1): children
// content box, glyph. Opening class on the left, ordinary on the right.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_left final : public ctempl {
 public:
  static const ctempl_left instance;

  void layout(ceqn& doc, ceq* node) const override;
  // Header "(1," mode ["," steps] ")"; a header without the mode is refused.
  ceq* read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

  // Empty content box and the glyph of the code, mode from "valign".
  static ceq* make_node(int32_t code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t code);

 private:
  ctempl_left();
};
