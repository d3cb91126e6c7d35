#pragma once
// Middle bar between two boxes (template subtype 5): children first box,
// second box, vertical bar glyph (single, double or triple line). The bar is
// sized here, from the two boxes and the fence alignment mode.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_mid final : public ctempl {
 public:
  static const ctempl_mid instance;

  void layout(ceqn& doc, ceq* node) const override;
  // Header "(5" ["," mode ["," steps]] ")": the mode may be missing (0).
  ceq* read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

  // Two empty boxes and the bar of the code (22 single, 24 double, 57 triple
  // line), mode from "valign". Null for any other code or when memory runs out.
  static ceq* make_node(int32_t bar_code);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t bar_code);

 private:
  ctempl_mid();
};
