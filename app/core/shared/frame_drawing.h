#pragma once
// Frames drawn around controls and palette items, fonts made from a size in points,
// and the margins of rendered pictures.
#include <cstdint>
#include <string_view>

#include "core/base/myrect.h"
#include "platform/dc/dc.h"

// System colour indexes the frames use (the classic Windows numbering).
enum system_color_index : std::int32_t {
  color_window = 5,
  color_btn_face = 15,
  color_btn_shadow = 16,
  color_btn_text = 18,
  color_btn_highlight = 20,
};
// The colour of an index (the classic light scheme); black for unknown indexes.
vq_colorref get_system_color(std::int32_t index);

// 1-pixel lines: left and top in the button shadow, right and bottom in the highlight.
void draw_sunken_frame(vq::platform::dc& dc, const vq::platform::irect& r);
// 2-pixel lines: left and top in `color_index`, right and bottom in the button shadow.
void draw_raised_frame(vq::platform::dc& dc, const vq::platform::irect& r, std::int32_t color_index);
// 2-pixel lines, all four edges in `color_index`.
void draw_solid_frame(vq::platform::dc& dc, const vq::platform::irect& r, std::int32_t color_index);
// Four outlines in RGB(190,190,190), from 1 pixel inside to 2 pixels outside.
void draw_hover_frame(vq::platform::dc& dc, const vq::platform::irect& r);
// The same outlines in a 3-pixel white pen.
void erase_hover_frame(vq::platform::dc& dc, const vq::platform::irect& r);

// A font of `points` at `dpi` (height -points * dpi / 72): flag 1 bold, 2 italic; the
// quality is the "AntiAliasingOFF" setting; the face is cut to 31 bytes.
vq::platform::font_handle create_point_font(std::string_view face, std::int32_t flags,
                                            float points, std::int32_t dpi = 72);

// The active document's margins (spacings 57 left, 58 right, 59 top, 60 bottom) at
// `size` points, times percent / 100, truncated; all 0 without an active document.
myrect get_picture_margins(float size, std::int32_t percent);
