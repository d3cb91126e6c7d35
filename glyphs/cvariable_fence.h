#pragma once
// The glyphs that grow in height beside a fence template's content and are
// sized from font glyphs: parentheses, brackets, braces, floors, ceilings,
// open brackets, double brackets, the corners and the fallback glyph. Each
// member is this class with its own row of symbols and rules; a member is
// one stretched size variant of its whole-glyph symbol, or a column of
// pieces when it is taller than one glyph may cover and the pieces fit.
// Lengths in device units.
#include <cstdint>

#include "glyphs/cvariable.h"

// How a member built from pieces takes its width.
enum class fence_width : uint8_t {
  top_piece,     // ink width of the top piece
  bottom_piece,  // ink width of the bottom piece
  left_brace,    // top ink width + top bearing - middle bearing
  right_brace,   // top ink width - extender ink width + middle ink width
  record,        // ink width of the glyph font record (the whole glyph at variant 0)
};

struct fence_desc {
  int32_t subtype;
  int32_t whole;  // whole-glyph symbol id; variants at code + 0..9
  int32_t top, ext, bottom;
  int32_t mid;    // braces only; -1 for none
  fence_width piece_width;
  bool group_whole;   // size group added to the whole glyph's slot when sizing
  bool group_pieces;  // ... to the pieces' slots when sizing
  bool group_draw;    // ... to the whole glyph's slot when drawing
  bool round_size;    // point size through round_to_int (parentheses)
  bool grow_record;   // the record takes the chosen variant and is measured again
  bool lparen_mode3;  // see fence_sizing::rows
  bool paren_mode5;
  uint8_t strokes;    // corners: 1 upper-left, 2 upper-right, 4 lower-left, 8 lower-right; 0 a font glyph
};

class cvariable_fence : public cvariable {
 public:
  // Sizes the glyph to the laid-out content box of its fence template (the
  // glyph's parent): box (0, 0, width, height), extent = box, baseline, the
  // glyph font record and the cinfo_stretch choice; in modes 2 and 4 also
  // the content's baseline. Nothing when the glyph, its parent or the
  // content is missing, or the glyph has no cinfo_stretch.
  void stretch_to(ceqn& doc, ceq* glyph, ceq* content) const;
  // A font glyph stretched into the box or pieces in the glyph colour; the
  // corners draw pen strokes as thick as the node's value.
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;

  const fence_desc& desc() const { return desc_; }

 protected:
  constexpr explicit cvariable_fence(const fence_desc& d) : cvariable(d.subtype, true), desc_(d) {}
  ~cvariable_fence() = default;

 private:
  void draw_font_glyph(vq::platform::dc& dc, ceqn_editor& doc, ceq* node) const;
  void draw_strokes(vq::platform::dc& dc, ceqn_editor& doc, ceq* node) const;

  fence_desc desc_;
};
