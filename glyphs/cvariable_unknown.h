#pragma once
// Fallback glyph: made for a fence code that names no glyph class, and by the
// reader for a glyph of a newer version. Sized and drawn as a left double
// bracket, with subtype -1 (table entry 70). What the reader read for it
// (its cinfo_stretch's kept arguments) is written back unchanged, so that a
// newer version's glyph survives being saved here.
#include "glyphs/cvariable_fence.h"

class cvariable_unknown final : public cvariable_fence {
 public:
  static const cvariable_unknown instance;
  // New glyph node (kind 7, subtype -1, value 0) with a new cinfo_stretch;
  // null when memory runs out.
  static ceq* make_node();

  // "(" the kept arguments ")" as read; "(70)" for a glyph that kept none.
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

 private:
  cvariable_unknown();
};
