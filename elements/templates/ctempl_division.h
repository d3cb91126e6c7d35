#pragma once
// Long division (template subtype 13): a dividend under a long-division
// bracket.
#include "elements/templates/ctempl.h"

class ctempl_division final : public ctempl {
 public:
  static const ctempl_division instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Dividend box (subtype 0, level 0) and the bracket. Null when memory runs
  // out.
  static ceq* make_node();

 private:
  ctempl_division();
};
