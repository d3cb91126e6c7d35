#pragma once
// Left double bracket ("\lbbracket"): as wide as its variant 0, which
// the chosen variant is stretched into.
#include "glyphs/cvariable_fence.h"

class cvariable_lbbracket final : public cvariable_fence {
 public:
  static const cvariable_lbbracket instance;
  // New glyph node (kind 7, subtype 33, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_lbbracket();
};
