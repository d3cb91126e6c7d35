#pragma once
// Long right arrow above a short left arrow.
#include "glyphs/cvariable_arrow_pair.h"

class cvariable_lright_sleft_arrows final : public cvariable_arrow_pair {
 public:
  static const cvariable_lright_sleft_arrows instance;
  // New glyph node (kind 7, subtype 46, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_lright_sleft_arrows() : cvariable_arrow_pair({46, true, false, false}) {}
};
