#pragma once
// Right curly brace ("\rbrace"), built with a middle piece.
#include "glyphs/cvariable_fence.h"

class cvariable_rbrace final : public cvariable_fence {
 public:
  static const cvariable_rbrace instance;
  // New glyph node (kind 7, subtype 8, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_rbrace();
};
