#pragma once
// Lower-right corner (sized as the left double bracket, drawn as strokes).
#include "glyphs/cvariable_fence.h"

class cvariable_lrcorner final : public cvariable_fence {
 public:
  static const cvariable_lrcorner instance;
  // New glyph node (kind 7, subtype 66, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_lrcorner();
};
