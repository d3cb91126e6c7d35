#pragma once
// Right ceiling ("\rceil"): always as wide as its variant 0.
#include "glyphs/cvariable_fence.h"

class cvariable_rceil final : public cvariable_fence {
 public:
  static const cvariable_rceil instance;
  // New glyph node (kind 7, subtype 14, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_rceil();
};
