#pragma once
// Upper-right and lower-right corners in one glyph.
#include "glyphs/cvariable_fence.h"

class cvariable_ulrcorner final : public cvariable_fence {
 public:
  static const cvariable_ulrcorner instance;
  // New glyph node (kind 7, subtype 68, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_ulrcorner();
};
