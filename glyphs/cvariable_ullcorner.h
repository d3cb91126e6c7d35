#pragma once
// Upper-left and lower-left corners in one glyph.
#include "glyphs/cvariable_fence.h"

class cvariable_ullcorner final : public cvariable_fence {
 public:
  static const cvariable_ullcorner instance;
  // New glyph node (kind 7, subtype 67, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_ullcorner();
};
