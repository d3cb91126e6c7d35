#pragma once
// The wide delimiters over or under a piece of an equation: braces,
// brackets and parentheses (one size variant of their whole-glyph symbol
// when one is wide enough, else end pieces, repeated extenders and for
// braces a middle piece), and the wide tilde and hat (always one glyph, the
// widest variant that fits, stretched beyond it). Each member is this class
// with its own row. Lengths in device units.
#include <cstdint>

#include "glyphs/cvariable.h"

struct hbrace_desc {
  int32_t subtype;
  int32_t whole;  // whole-glyph symbol; variants at code + 0..9
  int32_t left, mid, right, ext;  // piece symbols; mid -1 for none, all -1 for whole-only glyphs
  bool under;  // set under the content: baseline at the glyph's own font baseline
};

class cvariable_hbrace : public cvariable {
 public:
  // Sizes the glyph to the width of the content node's box: box (0, 0,
  // content width, glyph height), extent = box, baseline, the measured font
  // record and the cinfo_stretch choice. Nothing when the glyph is not of
  // this class, has no parent or no cinfo_stretch, or the content is missing.
  void stretch_to(ceqn& doc, ceq* glyph, ceq* content) const;
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  const hbrace_desc& desc() const { return desc_; }

 protected:
  constexpr explicit cvariable_hbrace(const hbrace_desc& d) : cvariable(d.subtype, true), desc_(d) {}
  ~cvariable_hbrace() = default;

 private:
  hbrace_desc desc_;
};
