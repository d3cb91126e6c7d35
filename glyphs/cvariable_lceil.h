#pragma once
// Left ceiling ("\lceil"): always as wide as its variant 0.
#include "glyphs/cvariable_fence.h"

class cvariable_lceil final : public cvariable_fence {
 public:
  static const cvariable_lceil instance;
  // New glyph node (kind 7, subtype 13, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_lceil();
};
