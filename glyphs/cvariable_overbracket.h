#pragma once
// Square bracket over its content ("\overbracket").
#include "glyphs/cvariable_hbrace.h"

class cvariable_overbracket final : public cvariable_hbrace {
 public:
  static const cvariable_overbracket instance;
  // New glyph node (kind 7, subtype 17, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_overbracket();
};
