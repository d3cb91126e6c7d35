#pragma once
// Long right harpoon (barb up) above a long left harpoon (barb down).
#include "glyphs/cvariable_arrow_pair.h"

class cvariable_lright_lleft_harpoons final : public cvariable_arrow_pair {
 public:
  static const cvariable_lright_lleft_harpoons instance;
  // New glyph node (kind 7, subtype 50, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_lright_lleft_harpoons() : cvariable_arrow_pair({50, true, true, true}) {}
};
