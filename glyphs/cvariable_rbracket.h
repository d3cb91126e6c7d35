#pragma once
// Right square bracket ("\rbracket").
#include "glyphs/cvariable_fence.h"

class cvariable_rbracket final : public cvariable_fence {
 public:
  static const cvariable_rbracket instance;
  // New glyph node (kind 7, subtype 6, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_rbracket();
};
