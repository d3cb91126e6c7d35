#pragma once
// Wide hat over its content ("\widevarhat"): always one stretched glyph.
#include "glyphs/cvariable_hbrace.h"

class cvariable_overhat final : public cvariable_hbrace {
 public:
  static const cvariable_overhat instance;
  // New glyph node (kind 7, subtype 42, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

 private:
  cvariable_overhat();
};
