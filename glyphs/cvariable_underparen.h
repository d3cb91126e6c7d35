#pragma once
// Parenthesis under its content ("\underparen").
#include "glyphs/cvariable_hbrace.h"

class cvariable_underparen final : public cvariable_hbrace {
 public:
  static const cvariable_underparen instance;
  // New glyph node (kind 7, subtype 20, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_underparen();
};
