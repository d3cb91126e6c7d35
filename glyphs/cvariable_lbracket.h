#pragma once
// Left square bracket ("\lbracket").
#include "glyphs/cvariable_fence.h"

class cvariable_lbracket final : public cvariable_fence {
 public:
  static const cvariable_lbracket instance;
  // New glyph node (kind 7, subtype 5, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_lbracket();
};
