#pragma once
// Left open (white) bracket ("\lopenbracket").
#include "glyphs/cvariable_fence.h"

class cvariable_lopenbracket final : public cvariable_fence {
 public:
  static const cvariable_lopenbracket instance;
  // New glyph node (kind 7, subtype 39, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_lopenbracket();
};
