#pragma once
// The screen renderer. The element classes draw their glyphs through the
// helpers below; coordinates are device units in the coordinates of the
// drawn node's parent box.
#include <cstdint>

#include "platform/dc/dc_types.h"

class ceq;
class ceqn;
class myfont;
class myrect;
namespace vq::platform {
class dc;
}

class ceqn_draw {
 public:
  // Magenta of the nudge outlines.
  static constexpr vq_colorref nudge_outline_color = vq::platform::rgb(255, 0, 255);

  // Writes the code's low byte in the font of the record (face, bold bit 1,
  // italic bit 2, em height = the record's size, device units) with its origin
  // at x on the baseline y, in the DC's current text colour. The DC's font is
  // restored afterwards.
  static void draw_char(vq::platform::dc& dc, const myfont& font, int32_t x, int32_t y,
                        uint16_t code);
  // As draw_char, but writes the double-byte code (lead = high byte, trail =
  // low byte) as one two-byte text.
  static void draw_wide_char(vq::platform::dc& dc, const myfont& font, int32_t x, int32_t y,
                             uint16_t code);
  // Draws the one-byte glyph stretched (height and width independently) so
  // that its black box fills the rectangle. Nothing for an empty rectangle or
  // a glyph without ink.
  static void draw_char_in_rect(vq::platform::dc& dc, const myfont& font, const myrect& rect,
                                uint16_t code);
  // As draw_char_in_rect, for records whose size means nothing for the box:
  // the glyph is first measured at an em height of the rectangle's height.
  static void draw_char_in_rect_by_height(vq::platform::dc& dc, const myfont& font,
                                          const myrect& rect, uint16_t code);

  // A tall (wide) delimiter from font pieces, given as symbol ids, filling the
  // node's box (absolute device units): the end pieces flush with the box's
  // ends, extenders repeated between them with one point of overlap, the
  // middle piece (the *4 forms) centred. Each piece is drawn in the face of
  // its symbol's slot (no size group), bold from the node's face flags, at
  // the node's font size. Horizontal pieces sit on the node's baseline.
  static void draw_vertical_pieces(vq::platform::dc& dc, const ceqn& doc, const ceq* node,
                                   int32_t top, int32_t ext, int32_t bottom);
  static void draw_vertical_pieces4(vq::platform::dc& dc, const ceqn& doc, const ceq* node,
                                    int32_t top, int32_t mid, int32_t bottom, int32_t ext);
  static void draw_horizontal_pieces(vq::platform::dc& dc, const ceqn& doc, const ceq* node,
                                     int32_t left, int32_t ext, int32_t right);
  static void draw_horizontal_pieces4(vq::platform::dc& dc, const ceqn& doc, const ceq* node,
                                      int32_t left, int32_t mid, int32_t right, int32_t ext);

  // Outlines `extent` moved by the left and top of `box` with a one-pixel
  // magenta pen, dotted when `solid` is false. Nothing without a DC or when
  // the extent is less than 2 units wide and less than 2 units high.
  static void outline_nudged(vq::platform::dc* dc, const myrect& box, const myrect& extent,
                             const ceq* node, bool solid);
};
