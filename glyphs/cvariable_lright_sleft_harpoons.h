#pragma once
// Long right harpoon (barb up) above a short left harpoon (barb down).
#include "glyphs/cvariable_arrow_pair.h"

class cvariable_lright_sleft_harpoons final : public cvariable_arrow_pair {
 public:
  static const cvariable_lright_sleft_harpoons instance;
  // New glyph node (kind 7, subtype 49, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_lright_sleft_harpoons() : cvariable_arrow_pair({49, true, false, true}) {}
};
