#pragma once
// Right parenthesis beside a fence template's content ("\rparen").
#include "glyphs/cvariable_fence.h"

class cvariable_rparen final : public cvariable_fence {
 public:
  static const cvariable_rparen instance;
  // New glyph node (kind 7, subtype 4, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_rparen();
};
