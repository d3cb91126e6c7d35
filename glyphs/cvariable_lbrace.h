#pragma once
// Left curly brace ("\lbrace"), built with a middle piece.
#include "glyphs/cvariable_fence.h"

class cvariable_lbrace final : public cvariable_fence {
 public:
  static const cvariable_lbrace instance;
  // New glyph node (kind 7, subtype 7, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_lbrace();
};
