#pragma once
// Wide tilde over its content ("\widetilde"): always one stretched glyph.
#include "glyphs/cvariable_hbrace.h"

class cvariable_overtilde final : public cvariable_hbrace {
 public:
  static const cvariable_overtilde instance;
  // New glyph node (kind 7, subtype 41, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_overtilde();
};
