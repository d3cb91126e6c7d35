#pragma once
// Long right arrow above a long left arrow.
#include "glyphs/cvariable_arrow_pair.h"

class cvariable_lright_lleft_arrows final : public cvariable_arrow_pair {
 public:
  static const cvariable_lright_lleft_arrows instance;
  // New glyph node (kind 7, subtype 47, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_lright_lleft_arrows() : cvariable_arrow_pair({47, true, true, false}) {}
};
