#pragma once
// Right double bracket ("\rbbracket").
#include "glyphs/cvariable_fence.h"

class cvariable_rbbracket final : public cvariable_fence {
 public:
  static const cvariable_rbbracket instance;
  // New glyph node (kind 7, subtype 34, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_rbbracket();
};
