#pragma once
// Operator slot with an upper limit to its right (template subtype 26).
#include <cstdint>

#include "elements/templates/ctempl.h"

class ctempl_op_super final : public ctempl {
 public:
  static const ctempl_op_super instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Operator slot (box 4, level 3) and the limit boxes (lower: box 1, upper:
  // box 2, level 1); no info record. Null when memory runs out.
  static ceq* make_node();

 private:
  ctempl_op_super();
};
