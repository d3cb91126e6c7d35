#pragma once
// Square bracket under its content ("\underbracket").
#include "glyphs/cvariable_hbrace.h"

class cvariable_underbracket final : public cvariable_hbrace {
 public:
  static const cvariable_underbracket instance;
  // New glyph node (kind 7, subtype 18, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_underbracket();
};
