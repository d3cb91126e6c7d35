#pragma once
// Left floor ("\lfloor"); pieces: bracket extenders and bottom.
#include "glyphs/cvariable_fence.h"

class cvariable_lfloor final : public cvariable_fence {
 public:
  static const cvariable_lfloor instance;
  // New glyph node (kind 7, subtype 11, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_lfloor();
};
