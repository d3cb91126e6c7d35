#pragma once
// Upper-left corner: sized as the left double bracket, drawn as two
// strokes whose arms are as long as the box is wide. Also serves subtype 69.
#include "glyphs/cvariable_fence.h"

class cvariable_ulcorner final : public cvariable_fence {
 public:
  static const cvariable_ulcorner instance;
  // New glyph node (kind 7, subtype 63, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_ulcorner();
};
