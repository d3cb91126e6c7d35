#pragma once
// One call made on a device context, as the recording DC keeps it: the
// operation, its integer arguments (logical units, colours as 0x00BBGGRR) and
// its text (text bytes, or the face name of a selected font).
#include <cstdint>
#include <string>
#include <vector>

namespace vq::platform {

enum class dc_op : std::uint8_t {
  select_pen,        // style (0 solid, 1 dotted, 2 none), width, colour
  select_brush,      // style (0 solid, 1 hollow), colour
  select_font,       // height, width, weight, italic, quality; text = face (none: no font)
  set_text_color,    // colour
  set_bk_color,      // colour
  set_bk_mode,       // 0 opaque, 1 transparent
  set_mix_mode,      // 0 copy, 1 not-xor
  set_window_origin, // x, y
  set_viewport_origin,
  move_to,           // x, y
  line_to,           // x, y
  polyline,          // x0, y0, x1, y1, ...
  polygon,           // x0, y0, x1, y1, ...
  rectangle,         // l, t, r, b
  ellipse,           // l, t, r, b
  round_rect,        // l, t, r, b, corner w, corner h
  arc,               // l, t, r, b, start x, y, end x, y
  fill_rect,         // l, t, r, b, brush style, colour
  begin_path,
  end_path,
  fill_path,
  stroke_path,
  stroke_and_fill_path,
  text_out,          // x, y, code; text = bytes
  fill_region,       // brush style, colour, then l, t, r, b of each rectangle
  select_clip,       // l, t, r, b of each rectangle (none: clip removed)
  bit_blt,           // x, y, w, h, sx, sy
  set_metafile,      // 0 or 1
};

struct dc_record {
  dc_op op{};
  std::vector<std::int64_t> args;
  std::string text;
  bool operator==(const dc_record&) const = default;
  // "line_to 10 20", "text_out 0 0 65 'A'": readable in test failures.
  std::string to_string() const;
};

const char* dc_op_name(dc_op op);

}  // namespace vq::platform
