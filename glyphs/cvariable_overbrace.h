#pragma once
// Brace over its content ("\overbrace"), built with a middle piece when long.
#include "glyphs/cvariable_hbrace.h"

class cvariable_overbrace final : public cvariable_hbrace {
 public:
  static const cvariable_overbrace instance;
  // New glyph node (kind 7, subtype 15, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_overbrace();
};
