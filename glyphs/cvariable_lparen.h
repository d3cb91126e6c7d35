#pragma once
// Left parenthesis beside a fence template's content ("\lparen").
#include "glyphs/cvariable_fence.h"

class cvariable_lparen final : public cvariable_fence {
 public:
  static const cvariable_lparen instance;
  // New glyph node (kind 7, subtype 3, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_lparen();
};
