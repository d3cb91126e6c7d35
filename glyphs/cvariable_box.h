#pragma once
// The frame of the box template: one of 37 frame styles (its cinfo_boxstyle)
// around the template's content box, from rules on some sides to circles,
// rounded and cut corners, triangles, tags, polygons and a star, with an
// optional fill of the inside in the glyph's frame colour. The value is the
// line width in device units, set by the sizing.
#include <cstdint>

#include "glyphs/cvariable.h"

class cvariable_box final : public cvariable {
 public:
  static const cvariable_box instance;
  // New glyph node (kind 7, subtype 38, value 0) with a cinfo_boxstyle holding
  // `style`; null when memory runs out.
  static ceq* make_node(int32_t style);
  // Style of a frame glyph (0 without its record).
  static int32_t style_of(const ceq* node);

  // "(38," style ")": fewer than two arguments, or a style that is not a
  // number, is malformed text (2). The style is kept as read, also outside
  // 0..36 (such a frame sizes as the plain box and draws a box with a
  // diagonal).
  ceq* read_native(ceqn_import_mgr& reader, const ceqn_args& args, int32_t level) const override;
  ceq* write_native(ceqn& doc, mystring& out, ceq* node) const override;

  // Sizes the frame around the laid-out content box by the style and the
  // framed-box spacings 41 to 45 and 135 to 139 at the size of the frame's
  // template: box (0, 0, width, height) or moved right to centre a shaped
  // frame over wider content, extent (0, 0, width, height), baseline, value =
  // the line width; the content is moved right into the frame. Nothing
  // without content, glyph or the glyph's parent.
  void stretch_to(ceqn& doc, ceq* content, ceq* glyph) const;
  // The outline in the line colour; nothing when the line width is 0 or less.
  void draw(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, ceq* node) const override;
  // The inside in the frame colour (the glyph's frame_color, 2 or more and in
  // the colour table), with the glyph's box taken relative to the template's
  // box; drawn by the screen renderer before the template's children.
  void draw_fill(vq::platform::dc& dc, ceqn_draw& renderer, ceqn_editor& doc, const ceq* templ,
                 const ceq* glyph) const;

 private:
  constexpr cvariable_box() : cvariable(38, false) {}
  ceq* make() const override { return make_node(0); }
};
