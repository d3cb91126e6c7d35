#pragma once
// A wide symbol of fixed shape over the base (template subtype 53):
// children base box, wide-symbol element ("\VS"). No info record.
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_wide final : public ctempl {
 public:
  static const ctempl_wide instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Base box and the wide symbol of the symbol id. Null when memory runs out.
  static ceq* make_node(int32_t symbol_id);
  // The factory's node inserted at the caret with undo (ctempl::insert_node).
  static bool insert_at_cursor(ceqn_editor& editor, ceqn_do_result& result, int32_t symbol_id);

 private:
  ctempl_wide();
};
