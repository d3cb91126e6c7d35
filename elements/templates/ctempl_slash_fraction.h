#pragma once
// Slash fraction (template subtype 10): numerator and denominator on one
// baseline on either side of a slash.
#include "elements/templates/ctempl.h"

class ctempl_slash_fraction final : public ctempl {
 public:
  static const ctempl_slash_fraction instance;

  void layout(ceqn& doc, ceq* node) const override;

  // Numerator and denominator boxes (subtype 0, level 0) and a slash. Null
  // when memory runs out.
  static ceq* make_node();

 private:
  ctempl_slash_fraction();
};
