#pragma once
// Short right harpoon (barb up) above a long left harpoon (barb down).
#include "glyphs/cvariable_arrow_pair.h"

class cvariable_sright_lleft_harpoons final : public cvariable_arrow_pair {
 public:
  static const cvariable_sright_lleft_harpoons instance;
  // New glyph node (kind 7, subtype 48, value 0), no info record; null when
  // memory runs out.
  static ceq* make_node();

 private:
  constexpr cvariable_sright_lleft_harpoons() : cvariable_arrow_pair({48, false, true, true}) {}
};
