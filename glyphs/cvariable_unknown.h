#pragma once
// Fallback glyph for a fence code that names no glyph class: sized and
// drawn as a left double bracket, with subtype -1 (table entry 70). The
// reader refuses the subtype it writes, so it never survives a round trip.
#include "glyphs/cvariable_fence.h"

class cvariable_unknown final : public cvariable_fence {
 public:
  static const cvariable_unknown instance;
  // New glyph node (kind 7, subtype -1, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_unknown();
};
