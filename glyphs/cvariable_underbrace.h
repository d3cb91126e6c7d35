#pragma once
// Brace under its content ("\underbrace"), built with a middle piece when long.
#include "glyphs/cvariable_hbrace.h"

class cvariable_underbrace final : public cvariable_hbrace {
 public:
  static const cvariable_underbrace instance;
  // New glyph node (kind 7, subtype 16, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_underbrace();
};
