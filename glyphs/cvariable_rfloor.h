#pragma once
// Right floor ("\rfloor").
#include "glyphs/cvariable_fence.h"

class cvariable_rfloor final : public cvariable_fence {
 public:
  static const cvariable_rfloor instance;
  // New glyph node (kind 7, subtype 12, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_rfloor();
};
