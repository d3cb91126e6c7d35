#pragma once
// Right open (white) bracket ("\ropenbracket").
#include "glyphs/cvariable_fence.h"

class cvariable_ropenbracket final : public cvariable_fence {
 public:
  static const cvariable_ropenbracket instance;
  // New glyph node (kind 7, subtype 40, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_ropenbracket();
};
