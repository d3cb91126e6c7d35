#pragma once
// Parenthesis over its content ("\overparen").
#include "glyphs/cvariable_hbrace.h"

class cvariable_overparen final : public cvariable_hbrace {
 public:
  static const cvariable_overparen instance;
  // New glyph node (kind 7, subtype 19, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_overparen();
};
