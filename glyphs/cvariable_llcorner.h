#pragma once
// Lower-left corner (sized as the left double bracket, drawn as strokes).
#include "glyphs/cvariable_fence.h"

class cvariable_llcorner final : public cvariable_fence {
 public:
  static const cvariable_llcorner instance;
  // New glyph node (kind 7, subtype 65, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_llcorner();
};
