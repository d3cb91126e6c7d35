#pragma once
// One box set above another (template subtype 52): children upper box,
// lower box; the lower box keeps the row's baseline.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_buildrel final : public ctempl {
 public:
  static const ctempl_buildrel instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Two empty boxes with a cinfo_align of the default alignment code. Null
  // when memory runs out.
  static ceq* make_node();
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result);

 private:
  ctempl_buildrel();
};
